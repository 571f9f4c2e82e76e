/*
 * Holds the fixed lists of layout names that each package ticks, and the functions that apply
 * those lists to a MarcacaoLayouts. Each list is built on its first call into a function-local
 * static and returned by reference, so every caller shares one copy. The opening, closing and
 * procurement packages first clear every mark and then tick only their own list, so marks left by
 * an earlier choice do not survive. The monthly package ticks or clears the whole tree. Then, for
 * entity type "2", it unticks the executive-only list, which works only because marcarTodos runs
 * before marcar.
 */
#include "generator/execucao/PacotesLayouts.h"

namespace {

// Each name is converted as Latin-1, so names must stay within that character set; the order of
// the initializer list is kept in the result.
QStringList nomes(std::initializer_list<const char *> lista)
{
    QStringList r;
    for (const char *n : lista)
        r << QString::fromLatin1(n);
    return r;
}

// Clearing first is what makes a package exclusive: with marcar alone, nodes ticked by a previous
// package would stay ticked alongside this list.
void marcarSomente(MarcacaoLayouts &m, const QStringList &layouts)
{
    m.marcarTodos(false);
    m.marcar(layouts, true);
}

} // namespace

const QStringList &layoutsSomenteExecutivo()
{
    // Built on the first call only; the returned reference stays valid for the rest of the program
    // and is shared by all callers.
    static const QStringList l = nomes({
        "Acao", "AcaoAno", "AcaoAnoNaoCorrelacionada", "AcaoNaoCorrelacionada", "AcaoXAcao2012", "AcaoXPrograma",
        "AditivoConvenio", "AvaliacaoAcaoAno", "AvaliacaoIndicadorAno", "AvaliacaoIndicadorXObjetivoMilenio",
        "AvaliacaoObjetivoMilenio", "BaixaSecretario", "CadastroSecretario", "CancelamentoAcaoXPrograma",
        "CancelamentoAditivoConvenio", "CancelamentoCorrelacaoAcao", "CancelamentoCorrelacaoAcaoAno",
        "CancelamentoProgramaXIndicador", "ContrapartidaExecAntConvenio", "ContrapartidaExecAntConvenioSIT",
        "Convenio", "ConvenioXFonte", "CorrelacaoAcao", "CorrelacaoAcaoAno", "EmpenhoXConvenio",
        "EmpenhoXConvenioSIT", "EstornoContrapartidaExecAntConvenio", "ExpansaoDespesaContinuada",
        "FonteXConvenioSIT", "Indicador", "IndicadorXObjetivoMilenio", "LicitacaoXAcao", "MedidaEsperadaIndicador",
        "MedidaEsperadaObjetivoMilenio", "MovimentoAcao", "MovimentoAcaoAno", "MetasAnuaisLDO",
        "MovimentoIndicador", "MovimentoPrograma", "Programa", "ProgramaXIndicador", "ProjecaoReceita",
        "RegularizacaoTransferenciaSIT", "RenunciaReceitaLDO", "RiscosFiscaisLDO", "SituacaoConvenio",
        "EstornoContrapartidaExecAntConvenioSIT",
    });
    return l;
}

const QStringList &layoutsAbertura()
{
    static const QStringList l = nomes({
        "PlanoContabil", "MovimentoContabilMensal", "SaldoExercicioAnteriorContaDeposito",
        "SaldoExercicioAnteriorContrapExecAntecipada", "SaldoExercicioAnteriorRealizavel", "DiarioContabilidade",
        "SaldoAnteriorContaBancaria", "SaldoAnteriorCaixa", "InscricaoRAP", "SaldoAnteriorDivida",
    });
    return l;
}

const QStringList &layoutsEncerramento()
{
    // Both names also belong to the opening list, so closing ticks a subset of what opening ticks.
    static const QStringList l = nomes({"MovimentoContabilMensal", "DiarioContabilidade"});
    return l;
}

const QStringList &layoutsReenvioLicitacao()
{
    static const QStringList l = nomes({
        "SituacaoParticipanteLicitacao", "SituacaoLicitacao", "QuadroSocietario", "VencedorLicitacao",
        "PublicacaoEditalLicitacaoMural", "PublicacaoEditalLicitacao", "PropostaLicitacao", "ParticipanteLicitacao",
        "ParecerLicitacao", "MapaEditalLicitacao", "LicitacaoXFuncionalProgramatica", "LicitacaoXConvenioSIT",
        "LicitacaoXConvenio", "LicitacaoXAcao", "ConvidadoLicitacao", "ComponenteComissaoLicitacao", "Certidao",
        "CancelamentoVencedorLicitacao",
    });
    return l;
}

void marcarRemessaMensal(MarcacaoLayouts &m, bool mensalMarcado, const QString &TIPO_IDPESSOA)
{
    // The order of these two steps matters. For example, a chamber with mensalMarcado true ends
    // with every node ticked except the executive-only ones. With mensalMarcado false the second
    // step only unticks nodes that are already unticked.
    m.marcarTodos(mensalMarcado);
    // This is a string comparison, so only the exact text "2" counts as a chamber; "02" or " 2" do
    // not.
    if (TIPO_IDPESSOA == QLatin1String("2"))
        m.marcar(layoutsSomenteExecutivo(), false);
}

void MARCA_ARQUIVOSABERTURA(MarcacaoLayouts &m)
{
    marcarSomente(m, layoutsAbertura());
}

void MARCA_ARQUIVOSABERTURA_CAM(MarcacaoLayouts &m)
{
    // Ticks the same list as MARCA_ARQUIVOSABERTURA; for a chamber, the opening package differs
    // only in the function's name.
    marcarSomente(m, layoutsAbertura());
}

void marcarEncerramento(MarcacaoLayouts &m)
{
    marcarSomente(m, layoutsEncerramento());
}

void MARCA_ARQUIVOSLICITACOES(MarcacaoLayouts &m)
{
    marcarSomente(m, layoutsReenvioLicitacao());
}
