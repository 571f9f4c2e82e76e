/*
 * Shared numbering steps for the members: reading and storing the last number per entity, year and
 * kind in PR_SEQGERENCIA, the gap check, choosing a month's starting number, and writing a month's
 * records. numerarMes and gravarMes both go through escreverMes, which joins the run's open
 * transaction or else opens, and at the end confirms, its own. A member calls numeroInicial before
 * numerarMes, because the month's row in PR_SEQGERENCIA is written only after its records and
 * RETORNA_SEQ reads only the months before.
 */
#include "sequences/PassosMembro.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Comando.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"

#include <memory>
#include <optional>

namespace {

// The aggregate always yields one row, NULL when no earlier month of that entity, year and kind is
// stored; primeiroInteiro reads that as 0.
const QString sqlUltimaSequencia = QStringLiteral(
    "SELECT MAX(ULTSEQ) FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND TABELA = ? AND MES < ?");

// MATCHING on the four key columns lets a rerun of a month overwrite its row instead of adding a
// second one.
const QString sqlGravaSequencia = QStringLiteral(
    "UPDATE OR INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) VALUES (?, ?, ?, ?, ?) "
    "MATCHING (IDPESSOA, ANO, MES, TABELA)");

const QString tituloAguarde = QStringLiteral("Aguarde: Atualizando sequência de dados.");

// Pending window events run every so many records: often enough for the bar to move, rarely
// enough not to cost more than the numbering itself.
constexpr int registrosEntreEventos = 256;

// The year comes in as text (MEXER) and is bound as an integer for ANO.
int anoComoNumero(const QString &ano) { return int(Valor(ano).convertido(TipoCampo::Inteiro).comoInteiro()); }

// One prepared statement per SQL, in the same order as the list, so
// RegistroParaNumerar::atualizacao indexes this vector.
std::vector<std::unique_ptr<Comando>> prepararAtualizacoes(ConexaoFirebird &conexao, const QStringList &sqls)
{
    std::vector<std::unique_ptr<Comando>> comandos;
    for (const QString &sql : sqls)
        comandos.push_back(std::make_unique<Comando>(conexao, sql));
    return comandos;
}

} // namespace

int primeiroInteiro(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros)
{
    const ClientDataSet cds = ClientDataSet::consultar(conexao, sql, parametros);
    // Only the first column of the first row is read; an empty result gives 0.
    return cds.vazio() ? 0 : int(cds.campo(0).comoInteiro());
}

int RETORNA_SEQ(ConexaoFirebird &conexao, const QString &idpessoa, const QString &ano, const QString &mes,
                const QString &tabela)
{
    const int ultimo = primeiroInteiro(conexao, sqlUltimaSequencia, {idpessoa, anoComoNumero(ano), tabela, mes});
    // Example: 120 stored as the last number of an earlier month gives 121; no stored value gives
    // 0, which numeroInicial treats as no store.
    return ultimo > 0 ? ultimo + 1 : 0;
}

void SEQ_GERENCIA(ConexaoFirebird &conexao, const QString &idpessoa, const QString &ano, int ultseq,
                  const QString &mes, const QString &tabela)
{
    // The bound values follow the column list, so `mes` goes third and `ultseq` last, unlike the
    // function's own parameter order.
    conexao.executar(sqlGravaSequencia, {idpessoa, anoComoNumero(ano), mes, tabela, ultseq});
}

bool fazVerificacaoLacuna(const ExecucaoSequencias &execucao, bool exigeMesDaLista)
{
    // A member that needs the month from the list skips the check when the month came from
    // elsewhere.
    if (exigeMesDaLista && !execucao.mesNaLista)
        return false;
    // January has no earlier month to leave a gap in.
    return execucao.mes() > 1;
}

void verificarLacuna(ExecucaoSequencias &execucao, const QString &textoLacuna, int mesSemNumero)
{
    // 0 or below means no earlier month lacks a number.
    if (mesSemNumero <= 0)
        return;
    // Erros is set before the throw, because Abortar leaves this function.
    execucao.Erros = 1;
    interacao().mensagem(QStringLiteral("Aviso"),
                         textoLacuna + QStringLiteral(" com código sequencial nulo para o mês ")
                             + QString::number(mesSemNumero),
                         Icone::Aviso);
    throw Abortar();
}

// With a key, a stored number wins and otherwise falls through to the scan; without a key, January
// starts at 1 without calling maiorAnterior. Example: no key, March, highest earlier number 57
// gives 58.
int numeroInicial(ExecucaoSequencias &execucao, const QString &chave, const std::function<int()> &maiorAnterior)
{
    if (!chave.isEmpty()) {
        const int guardado = RETORNA_SEQ(execucao.conexao(), execucao.IDPESSOA, execucao.MEXER, execucao.mesDaNumeracao(), chave);
        if (guardado > 0)
            return guardado;
    } else if (execucao.mes() == 1) {
        return 1;
    }
    return maiorAnterior() + 1;
}

namespace {

// Writes the month's records in order, in one transaction (see above): numbered from `inicio`
// (the number before each record's values) when `numera`, else with the record's values alone.
Numeracao escreverMes(ExecucaoSequencias &execucao, const QString &rotulo, const QStringList &atualizacoes,
                      const std::vector<RegistroParaNumerar> &registros, bool numera, int inicio,
                      const QString &chave, const QString &titulo)
{
    // The wait window's bar is sized to the record count and advances once per record.
    Aguarde aguarde(titulo.isEmpty() ? tituloAguarde : titulo, rotulo, int(registros.size()));
    ConexaoFirebird &conexao = execucao.conexao();
    // Inside a run the run's transaction holds the month; a member called alone opens its own.
    std::optional<Transacao> propria;
    // propria stays empty inside a run, so only a member called alone confirms anything here.
    if (!conexao.transacaoAtiva())
        propria.emplace(conexao);
    const auto comandos = prepararAtualizacoes(conexao, atualizacoes);
    Valores parametros;
    int escritos = 0;
    for (const RegistroParaNumerar &registro : registros) {
        parametros.clear();
        // The number, when present, is the first parameter. Example: inicio 10 gives the third
        // record 12.
        if (numera)
            parametros.emplace_back(inicio + escritos);
        parametros.insert(parametros.end(), registro.chave.begin(), registro.chave.end());
        // The record chooses which prepared statement writes it.
        comandos[size_t(registro.atualizacao)]->executar(parametros);
        aguarde.avancar();
        // Every 256 records the window's pending events run, so the screen keeps responding.
        if (++escritos % registrosEntreEventos == 0)
            interacao().processarMensagensPendentes();
    }
    const Numeracao feita{int(registros.size()), inicio};
    // Nothing is stored for an empty month, for gravarMes, or for kinds without a key.
    if (feita.registros > 0 && numera && !chave.isEmpty())
        SEQ_GERENCIA(conexao, execucao.IDPESSOA, execucao.MEXER, feita.ultimo(), execucao.mesDaNumeracao(), chave);
    // An exception anywhere above leaves the transaction unconfirmed, so neither the numbers nor
    // the stored row are confirmed.
    if (propria)
        propria->confirmar();
    return feita;
}

} // namespace

Numeracao numerarMes(ExecucaoSequencias &execucao, const QString &rotulo, const QStringList &atualizacoes,
                     const std::vector<RegistroParaNumerar> &registros, int inicio, const QString &chave,
                     const QString &titulo)
{
    return escreverMes(execucao, rotulo, atualizacoes, registros, true, inicio, chave, titulo);
}

Numeracao gravarMes(ExecucaoSequencias &execucao, const QString &rotulo, const QString &insercao,
                    const std::vector<RegistroParaNumerar> &registros)
{
    // No number, starting value 0, no key and the default title.
    return escreverMes(execucao, rotulo, {insercao}, registros, false, 0, {}, {});
}
