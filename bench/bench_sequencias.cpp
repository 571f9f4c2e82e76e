// Numbering a month of 100,000 liquidations (10,000 commitments of ten liquidations each) of
// one entity, through the whole run as the screen and varquel-cli start it: the selection, one
// prepared update per record and the store of the last number, all in one transaction.
// Reported as records per second (items_per_second); target: at least 50,000.
//
// BM_NumerarMesDeLiquidacoes: each iteration numbers a freshly filled database (the filling is
// not timed). The argument says whether the database leaves its page writes to the system, as
// the template databases are made (0), or writes through to the disk at every page write, as
// a production database usually runs (forced writes, 1): then flushing the month's pages at
// the commit costs a disk sync per page.
// BM_RenumerarMesDeLiquidacoes: the same month run again, every record getting a new number
// (old record versions are collected on the way).
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/TDM.h"
#include "sequences/AtualizacaoSequencias.h"
#include "support/BaseDeTeste.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int empenhos = 10000;
constexpr int liquidacoesPorEmpenho = 10;
constexpr int registros = empenhos * liquidacoesPorEmpenho;

void preencher(BaseDeTeste &base)
{
    base.executar(QStringLiteral(
        "INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');"
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', '1', '1001');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (1, 1, 'N', 'N')"));
    ConexaoFirebird &c = base.conexao();
    Transacao t(c);
    Comando empenho(c, QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) "
                                      "VALUES (?, ?, 1, '2014-01-02', 1000, 'OR')"));
    Comando liquidacao(c, QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, ?, ?, 10)"));
    for (int e = 1; e <= empenhos; ++e) {
        empenho.executar({e, e});
        for (int n = 1; n <= liquidacoesPorEmpenho; ++n)
            liquidacao.executar({e, n, QDate(2014, 1, 1 + (e * 7 + n) % 31)});
    }
    t.confirmar();
    base.conexao().desconectar();
}

bool definirEscritaForcada(BaseDeTeste &base, bool forcada)
{
    const QStringList argumentos{QStringLiteral("-user"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("-write"),
                                 forcada ? QStringLiteral("sync") : QStringLiteral("async"), base.caminho()};
    return QProcess::execute(QStringLiteral("gfix"), argumentos) == 0;
}

PedidoAtualizacao pedidoDeJaneiro()
{
    PedidoAtualizacao pedido;
    pedido.entidade = QStringLiteral("001");
    pedido.mes = QStringLiteral("01");
    pedido.membros = QStringList{QStringLiteral("ATUALIZA_VIEWLIQ_ORDCRON")};
    return pedido;
}

void BM_NumerarMesDeLiquidacoes(benchmark::State &state)
{
    const PedidoAtualizacao pedido = pedidoDeJaneiro();
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<BaseDeTeste>();
        preencher(*base);
        if (!definirEscritaForcada(*base, state.range(0) != 0)) {
            state.SkipWithError("gfix não pôde mudar o modo de escrita da base");
            break;
        }
        state.ResumeTiming();
        const ResultadoAtualizacao r = executarAtualizacao(pedido, QStringLiteral("2014"));
        state.PauseTiming();
        if (r.membros.value(0).numeracao.registros != registros)
            state.SkipWithError("o mês não foi numerado por inteiro");
        encerrarDM();
        base.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * registros);
}
BENCHMARK(BM_NumerarMesDeLiquidacoes)
    ->ArgName("escrita_forcada")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_RenumerarMesDeLiquidacoes(benchmark::State &state)
{
    BaseDeTeste base;
    preencher(base);
    const PedidoAtualizacao pedido = pedidoDeJaneiro();
    executarAtualizacao(pedido, QStringLiteral("2014"));
    for (auto _ : state) {
        const ResultadoAtualizacao r = executarAtualizacao(pedido, QStringLiteral("2014"));
        if (r.membros.value(0).numeracao.registros != registros)
            state.SkipWithError("o mês não foi numerado por inteiro");
    }
    state.SetItemsProcessed(state.iterations() * registros);
    encerrarDM();
}
BENCHMARK(BM_RenumerarMesDeLiquidacoes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
