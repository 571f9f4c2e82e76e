// Reading a large query into a dataset, and what a layout writer adds on top of it.
//
//   BM_Buscar            85,000 rows of a three-table join fetched into a ClientDataSet
//   BM_BuscarEEscrever   the same, then every row formatted as a layout line (ten fields read
//                        as text through resolved handles, Ret, "|", CR LF, Windows-1252):
//                        the target is at most 1.25 times BM_Buscar
//   BM_LerTexto          the writer's part alone, over rows already in memory
//   BM_Numerar           100,000 UPDATEs of one prepared statement in one transaction
//                        (target: 50,000 rows per second)
// Rates are reported as items_per_second (rows).
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "data/firebird/Win1252.h"
#include "data/format/Ret.h"
#include "support/BaseDeTeste.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int linhasEmpenho = 100000;
constexpr int linhasDaConsulta = 85000;

const char *const consulta =
    "SELECT E.NUMERO, E.ANO, EN.CODAUDESP, F.NOME, F.CPF, E.DATAE, E.VALOR, E.HISTORICO, E.UF, E.ID "
    "FROM TESTE_EMPENHO E "
    "JOIN TESTE_FORNECEDOR F ON F.ID = E.FORNECEDOR "
    "JOIN TESTE_ENTIDADE EN ON EN.ID = E.ENTIDADE "
    "WHERE E.ID <= 85000";

// Type code and width of each column of the query, as a layout would give them.
const std::pair<const char *, int> camposDoLayout[] = {
    {"N", 10}, {"N", 4}, {"N", 4}, {"S", 100}, {"S", 14}, {"DTRACO", 10}, {"V", 16}, {"S", 200}, {"S", 2}, {"N", 10},
};

void povoar(ConexaoFirebird &c)
{
    Transacao t(c);
    Comando entidade(c, "INSERT INTO TESTE_ENTIDADE VALUES (?, ?, ?)");
    for (int i = 1; i <= 5; ++i)
        entidade.executar({i, QStringLiteral("Entidade %1").arg(i), QString::number(9870 + i)});
    Comando fornecedor(c, "INSERT INTO TESTE_FORNECEDOR VALUES (?, ?, ?)");
    for (int i = 1; i <= 2000; ++i)
        fornecedor.executar({i, QStringLiteral("FORNECEDOR DE MATERIAIS E SERVIÇOS Nº %1 LTDA").arg(i),
                             QStringLiteral("11.222.%1/0001-81").arg(i % 1000, 3, 10, QLatin1Char('0'))});
    Comando empenho(c, "INSERT INTO TESTE_EMPENHO VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= linhasEmpenho; ++i)
        empenho.executar({i, i % 5 + 1, i % 2000 + 1, QDate(2014, 1, 1).addDays(i % 365), Decimal(i * 137 % 10000000, 2),
                          QStringLiteral("Aquisição de material de expediente, empenho %1 do exercício").arg(i), i, 2014, "PR"});
    t.confirmar();
}

// One installation for the whole run: the tables and their rows are made once.
struct Instalacao {
    BaseDeTeste base;
    Instalacao()
    {
        base.executar("CREATE TABLE TESTE_ENTIDADE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(100), CODAUDESP VARCHAR(10));"
                      "CREATE TABLE TESTE_FORNECEDOR (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(100), CPF VARCHAR(18));"
                      "CREATE TABLE TESTE_EMPENHO (ID INTEGER NOT NULL PRIMARY KEY, ENTIDADE INTEGER, FORNECEDOR INTEGER, "
                      "DATAE DATE, VALOR NUMERIC(15,2), HISTORICO VARCHAR(200), NUMERO INTEGER, ANO SMALLINT, UF CHAR(2))");
        povoar(base.conexao());
    }
    static Instalacao &uma()
    {
        static Instalacao instalacao;
        return instalacao;
    }
};

// The writer's loop: every field read as text, formatted by Ret, joined into a line.
qint64 escreverLinhas(ClientDataSet &cds)
{
    std::vector<std::pair<Campo, TipoRet>> campos;
    for (int i = 0; i < cds.quantidadeCampos(); ++i)
        campos.emplace_back(cds.campo(i), tipoRet(QLatin1String(camposDoLayout[i].first)));
    QByteArray linha;
    qint64 bytes = 0;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        linha.resize(0);
        for (size_t i = 0; i < campos.size(); ++i) {
            acrescentarWin1252(linha, Ret(campos[i].second, campos[i].first.comoTexto(), camposDoLayout[i].second));
            linha.append('|');
        }
        linha.append("\r\n");
        bytes += linha.size();
    }
    return bytes;
}

void BM_Buscar(benchmark::State &state)
{
    ConexaoFirebird &c = Instalacao::uma().base.conexao();
    for (auto _ : state) {
        ClientDataSet cds = ClientDataSet::consultar(c, consulta);
        benchmark::DoNotOptimize(cds.quantidadeRegistros());
    }
    state.SetItemsProcessed(state.iterations() * linhasDaConsulta);
}
BENCHMARK(BM_Buscar)->Unit(benchmark::kMillisecond);

void BM_BuscarEEscrever(benchmark::State &state)
{
    ConexaoFirebird &c = Instalacao::uma().base.conexao();
    for (auto _ : state) {
        ClientDataSet cds = ClientDataSet::consultar(c, consulta);
        benchmark::DoNotOptimize(escreverLinhas(cds));
    }
    state.SetItemsProcessed(state.iterations() * linhasDaConsulta);
}
BENCHMARK(BM_BuscarEEscrever)->Unit(benchmark::kMillisecond);

void BM_LerTexto(benchmark::State &state)
{
    ClientDataSet cds = ClientDataSet::consultar(Instalacao::uma().base.conexao(), consulta);
    for (auto _ : state)
        benchmark::DoNotOptimize(escreverLinhas(cds));
    state.SetItemsProcessed(state.iterations() * linhasDaConsulta);
}
BENCHMARK(BM_LerTexto)->Unit(benchmark::kMillisecond);

void BM_Numerar(benchmark::State &state)
{
    ConexaoFirebird &c = Instalacao::uma().base.conexao();
    Comando numerar(c, "UPDATE TESTE_EMPENHO SET NUMERO = ? WHERE ID = ?");
    for (auto _ : state) {
        Transacao t(c);
        for (int i = 1; i <= linhasEmpenho; ++i)
            numerar.executar({linhasEmpenho - i, i});
        t.confirmar();
    }
    state.SetItemsProcessed(state.iterations() * linhasEmpenho);
}
BENCHMARK(BM_Numerar)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
