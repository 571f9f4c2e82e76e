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
#include "support/BenchSequencias.h"

#include <QProcess>

namespace {

constexpr int empenhos = 10000;
constexpr int liquidacoesPorEmpenho = 10;
constexpr int registros = empenhos * liquidacoesPorEmpenho;

void preencher(BaseDeTeste &base)
{
    preencherEntidade(base);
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
}

// The database leaves its page writes to the system, or writes through at every page write.
QString definirEscritaForcada(BaseDeTeste &base, bool forcada)
{
    const QStringList argumentos{QStringLiteral("-user"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("-write"),
                                 forcada ? QStringLiteral("sync") : QStringLiteral("async"), base.caminho()};
    return QProcess::execute(QStringLiteral("gfix"), argumentos) == 0
        ? QString()
        : QStringLiteral("gfix não pôde mudar o modo de escrita da base");
}

const QString membro = QStringLiteral("ATUALIZA_VIEWLIQ_ORDCRON");

void BM_NumerarMesDeLiquidacoes(benchmark::State &state)
{
    const bool forcada = state.range(0) != 0;
    medirNumeracao(state, membro, registros, preencher,
                   [forcada](BaseDeTeste &base) { return definirEscritaForcada(base, forcada); });
}
BENCHMARK(BM_NumerarMesDeLiquidacoes)
    ->ArgName("escrita_forcada")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_RenumerarMesDeLiquidacoes(benchmark::State &state) { medirRenumeracao(state, membro, registros, preencher); }
BENCHMARK(BM_RenumerarMesDeLiquidacoes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
