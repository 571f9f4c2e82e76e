// The layout writer against fetching alone, on a month of about 85,000 liquidations joined to
// their commitments and creditors (three tables), ten fields of mixed type codes:
//
//   BM_BuscarConsulta   the query's rows fetched into DM().CdsAux, as the writer fetches them
//   BM_EscreverLayout   the whole writer: Cria_Arquivo, the same query, every record formatted
//                       by Ret, encoded in Windows-1252 and written through to the file,
//                       Fechar_Arquivo (which reads the file back for its line count)
//   BM_GravarLinhas     the floor under the writer: its lines written through one by one and
//                       counted back, without query or formatting (one write() per line)
//
// Target: BM_EscreverLayout within 1.25 times BM_BuscarConsulta. Rates are rows per second.
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "support/BaseDeTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int credores = 2000;
constexpr int empenhos = 20000;
constexpr int liquidacoesDoMes = 85000;
constexpr int liquidacoesDeOutrosMeses = 15000;

const char *const tabelas =
    "CREATE TABLE BENCH_CREDOR (CODIF INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(100), CGC VARCHAR(18));"
    "CREATE TABLE BENCH_EMPENHO (EMPENHO INTEGER NOT NULL PRIMARY KEY, CODIF INTEGER, FICHA INTEGER, "
    "  HISTORICO VARCHAR(255));"
    "CREATE TABLE BENCH_LIQUIDACAO (ID INTEGER NOT NULL PRIMARY KEY, EMPENHO INTEGER, DATA DATE, "
    "  VALOR NUMERIC(15,2), QUANT NUMERIC(15,3), DOCUMENTO VARCHAR(20));"
    "CREATE INDEX BENCH_LIQUIDACAO_DATA ON BENCH_LIQUIDACAO (DATA)";

const char *const consulta =
    "SELECT L.ID, L.EMPENHO, E.FICHA, C.NOME, C.CGC, L.DATA, L.VALOR, L.QUANT, L.DOCUMENTO, E.HISTORICO "
    "FROM BENCH_LIQUIDACAO L "
    "JOIN BENCH_EMPENHO E ON E.EMPENHO = L.EMPENHO "
    "JOIN BENCH_CREDOR C ON C.CODIF = E.CODIF "
    "WHERE L.DATA BETWEEN '2014-03-01' AND '2014-03-31'";

void povoar(ConexaoFirebird &c)
{
    Transacao t(c);
    Comando credor(c, "INSERT INTO BENCH_CREDOR VALUES (?, ?, ?)");
    for (int i = 1; i <= credores; ++i)
        credor.executar({i, QStringLiteral("FORNECEDOR DE MATERIAIS E SERVIÇOS Nº %1 LTDA").arg(i),
                         QStringLiteral("11.222.%1/0001-81").arg(i % 1000, 3, 10, QLatin1Char('0'))});
    Comando empenho(c, "INSERT INTO BENCH_EMPENHO VALUES (?, ?, ?, ?)");
    for (int i = 1; i <= empenhos; ++i)
        empenho.executar({i, i % credores + 1, i % 700 + 1,
                          QStringLiteral("Aquisição de material de expediente para a Secretaria de Educação, "
                                         "empenho %1 do exercício")
                              .arg(i)});
    Comando liquidacao(c, "INSERT INTO BENCH_LIQUIDACAO VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= liquidacoesDoMes + liquidacoesDeOutrosMeses; ++i) {
        const QDate data = i <= liquidacoesDoMes ? QDate(2014, 3, 1 + i % 31) : QDate(2014, 4, 1 + i % 30);
        liquidacao.executar({i, i % empenhos + 1, data, Decimal(qint64(i) * 137 % 10000000, 2),
                             Decimal(i % 5000, 3), QStringLiteral("NF %1").arg(i)});
    }
    t.confirmar();
}

// One installation for the whole run: the tables and their rows are made once.
struct Instalacao {
    BaseDeTeste base;
    SelecaoPorNome selecao{{QStringLiteral("Liquidacao")}};
    Instalacao()
    {
        base.executar(QString::fromUtf8(tabelas));
        povoar(base.conexao());
    }
    static Instalacao &uma()
    {
        static Instalacao instalacao;
        return instalacao;
    }
};

Layout liquidacao()
{
    return {.nome = "Liquidacao",
            .assunto = "Contábil",
            .sql = consulta,
            .campos = {campo("ID", "N", 10), campo("EMPENHO", "N", 10), campo("FICHA", "N", 5), campo("NOME", "S", 100),
                       campo("CGC", "CPFSemPontos", 14), campo("DATA", "DTRACO", 10), campo("VALOR", "V", 16),
                       campo("QUANT", "Q", 16), campo("DOCUMENTO", "S", 20), campo("HISTORICO", "S", 255)}};
}

void BM_BuscarConsulta(benchmark::State &state)
{
    Instalacao::uma();
    for (auto _ : state) {
        DM().CdsAux.abrir(QString::fromUtf8(consulta));
        benchmark::DoNotOptimize(DM().CdsAux.quantidadeRegistros());
    }
    state.counters["linhas"] = DM().CdsAux.quantidadeRegistros();
    DM().CdsAux.fechar();
    state.SetItemsProcessed(state.iterations() * liquidacoesDoMes);
}
BENCHMARK(BM_BuscarConsulta)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_EscreverLayout(benchmark::State &state)
{
    Instalacao &instalacao = Instalacao::uma();
    const Layout layout = liquidacao();
    GeradorArquivos gerador(instalacao.selecao);
    gerador.pasta = instalacao.base.pasta();
    for (auto _ : state)
        escreverLayout(gerador, layout);
    state.counters["linhas"] = gerador.lstArqs.linha(0).linhas.toInt();
    DM().CdsAux.fechar();
    state.SetItemsProcessed(state.iterations() * liquidacoesDoMes);
}
BENCHMARK(BM_EscreverLayout)->Unit(benchmark::kMillisecond)->MinTime(3);

// The floor under the writer: the same lines (taken from the file it wrote), written one by one
// through to a new file and counted back, with no query and no formatting.
void BM_GravarLinhas(benchmark::State &state)
{
    Instalacao &instalacao = Instalacao::uma();
    GeradorArquivos gerador(instalacao.selecao);
    gerador.pasta = instalacao.base.pasta();
    escreverLayout(gerador, liquidacao());
    QFile escrito(gerador.caminhoArquivo("Liquidacao.txt"));
    escrito.open(QIODevice::ReadOnly);
    std::vector<QString> linhas;
    for (QByteArray l; !(l = escrito.readLine()).isEmpty();)
        linhas.push_back(QString::fromLatin1(l.chopped(3)));  // without its last "|" and CR LF
    const QString destino = instalacao.base.pasta() + "Linhas.txt";
    for (auto _ : state) {
        ArquivoLayout arquivo;
        arquivo.criar(destino);
        LinhaLayout linha;
        for (const QString &texto : linhas) {
            linha.limpar();
            linha.acrescentar(texto);
            arquivo.escrever(linha);
        }
        arquivo.fechar();
        benchmark::DoNotOptimize(quantaslin(destino));
    }
    state.SetItemsProcessed(state.iterations() * qint64(linhas.size()));
}
BENCHMARK(BM_GravarLinhas)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    encerrarDM();
    return 0;
}
