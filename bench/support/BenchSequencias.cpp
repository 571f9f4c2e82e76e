/*
 * Holds the two sequence measures shared by the benchmark programs. medirNumeracao builds, fills
 * and prepares a fresh database in each iteration with the timer paused, then times only the call
 * to executarAtualizacao. medirRenumeracao fills one database, numbers January once without
 * timing, then times each run over the same month. Both check the first member's count of records
 * and report iterations times registros as items.
 */
#include "BenchSequencias.h"

#include "data/modulo/TDM.h"
#include "sequences/AtualizacaoSequencias.h"

#include <memory>

namespace {

PedidoAtualizacao pedidoDeJaneiro(const QString &membro)
{
    PedidoAtualizacao pedido;
    pedido.entidade = QStringLiteral("001");
    pedido.mes = QStringLiteral("01");
    pedido.membros = QStringList{membro};
    return pedido;
}

bool mesInteiro(const ResultadoAtualizacao &r, int registros)
{
    // Only the first member is checked. value(0) gives a default-constructed entry when the list
    // is empty, so there is no out-of-range access.
    return r.membros.value(0).numeracao.registros == registros;
}

} // namespace

void preencherEntidade(BaseDeTeste &base)
{
    base.executar(QStringLiteral(
        "INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');"
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', '1', '1001');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (1, 1, 'N', 'N')"));
}

void medirNumeracao(benchmark::State &state, const QString &membro, int registros, const Preenchimento &preencher,
                    const Preparo &preparar)
{
    const PedidoAtualizacao pedido = pedidoDeJaneiro(membro);
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<BaseDeTeste>();
        preencher(*base);
        // The filling connection is closed before the preparer, such as a gfix call, and before
        // the timed run.
        base->conexao().desconectar();
        if (preparar) {
            if (const QString motivo = preparar(*base); !motivo.isEmpty()) {
                state.SkipWithError(motivo.toUtf8().constData());
                // The loop is left at once, with the timer still paused; the unique_ptr then drops
                // the half-prepared database.
                break;
            }
        }
        state.ResumeTiming();
        const ResultadoAtualizacao r = executarAtualizacao(pedido, QStringLiteral("2014"));
        state.PauseTiming();
        if (!mesInteiro(r, registros))
            state.SkipWithError("o mês não foi numerado por inteiro");
        // DM is ended before the database is destroyed, and both happen outside the timed part.
        encerrarDM();
        base.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * registros);
}

void medirRenumeracao(benchmark::State &state, const QString &membro, int registros, const Preenchimento &preencher)
{
    BaseDeTeste base;
    preencher(base);
    base.conexao().desconectar();
    const PedidoAtualizacao pedido = pedidoDeJaneiro(membro);
    // This first numbering is not timed, so every timed iteration renumbers an already numbered
    // month.
    executarAtualizacao(pedido, QStringLiteral("2014"));
    for (auto _ : state) {
        if (!mesInteiro(executarAtualizacao(pedido, QStringLiteral("2014")), registros))
            state.SkipWithError("o mês não foi numerado por inteiro");
    }
    state.SetItemsProcessed(state.iterations() * registros);
    encerrarDM();
}
