/*
 * Holds the generator's fixed tree of layout groups, the flat tree-ordered list and lookup set
 * built from it, the captions of its nodes and the set of ticked layouts. Each of the three views
 * is built once, as a function-local static, on its first call: gruposLayouts feeds
 * layoutsDaArvore, which feeds both layoutDaArvore and the ordering of MarcacaoLayouts::marcados.
 * MarcacaoLayouts accepts only names that layoutDaArvore knows, so its set never holds a foreign
 * name. A caption joins a name and its description with " | ", and chaveDaLegenda recovers the
 * name from such a caption.
 */
#include "generator/execucao/ArvoreLayouts.h"

const std::vector<GrupoLayouts> &gruposLayouts()
{
    // Initialised once, on the first call, and C++11 makes that initialisation thread-safe; the
    // returned reference stays valid for the whole program. The order of the groups, and of the
    // names within each group, is the order that layoutsDaArvore and marcados reproduce, so
    // reordering here changes both. The name literals convert implicitly to the QStrings of
    // GrupoLayouts::layouts.
    static const std::vector<GrupoLayouts> grupos{
        {QStringLiteral("TABELAS CADASTRAIS"),
         {
          "PessoaAM", "LeiAto", "InexistenciaDocumentoPessoa", "DocumentoPessoaAM", "PublicacaoOrgaoOficial",
          "CadastroSecretario", "BaixaSecretario", "OrgaoOficial", "BaixaOrgaoOficial",
          "InexistenciaOrgaoOficial", "ResponsavelModulo", "BaixaResponsavelModulo",
         }},
        {QStringLiteral("MÓDULO PLANEJAMENTO E ORÇAMENTO"),
         {
          "FonteReceita", "ConsolidacaoLOA", "Orgao", "Unidade", "ProgramaLOA", "ProjetoAtividade",
          "PlanoDespOrcamentaria", "PrevisaoInicialDespesa", "AtualizacaoPrevisaoDespesa",
          "LeiCreditoAdicional", "AtoAlteracaoOrcamentaria", "AlteracaoOrcamentaria", "Programa",
          "MovimentoPrograma", "Indicador", "MovimentoIndicador", "MedidaEsperadaIndicador",
          "ProgramaXIndicador", "CancelamentoProgramaXIndicador", "Acao", "MovimentoAcao",
          "IndicadorXObjetivoMilenio", "MedidaEsperadaObjetivoMilenio", "AcaoXPrograma",
          "CancelamentoAcaoXPrograma", "AcaoAno", "MovimentoAcaoAno", "CorrelacaoAcaoXProjetoAtividade",
          "CancelamentoCorrelacaoAcaoXProjetoAtividade", "RiscosFiscaisLDO", "MetasAnuaisLDO",
          "RenunciaReceitaLDO", "ExpansaoDespesaContinuada", "PlanoRecOrcamentaria",
          "PrevisaoInicialReceita", "RevisaoPrevisaoInicialReceita", "PrevisaoAtualizadaReceita",
          "EstornoPrevisaoInicialDespesa", "AutorizacaoCreditoAdicional", "ExclusaoCreditoAdicional",
          "ProgramacaoFinanceira", "AcaoXAcao2012", "CorrelacaoAcao", "CancelamentoCorrelacaoAcao",
          "AcaoNaoCorrelacionada", "CorrelacaoAcaoAno", "CancelamentoCorrelacaoAcaoAno",
          "AcaoAnoNaoCorrelacionada", "AvaliacaoAcaoAno", "AvaliacaoIndicadorAno",
          "AvaliacaoIndicadorXObjetivoMilenio", "AvaliacaoObjetivoMilenio", "ProjecaoReceita",
          "RevisaoPrevisaoInicialDespesa", "RevisaoAlteracaoOrcamentaria",
         }},
        {QStringLiteral("MÓDULO CONTÁBIL"),
         {
          "PlanoContabil", "ResultadoFinanceiroPorFonte", "MovimentoContabilMensal",
          "SaldoExercicioAnteriorContaDeposito", "SaldoExercicioAnteriorRealizavel", "DiarioContabilidade",
          "RealizacaoMensalReceitaFonte", "EstornoRealizacaoMensalReceitaFonte", "InscricaoRAP",
          "EmpenhoXLicitacao", "EstornoEmpenho", "Liquidacao", "DocumentoFiscalLiquidacao",
          "LiquidacaoQuantitativaEmpenho", "EstornoLiquidacao", "EstornoDocumentoFiscalLiquidacao",
          "EstornoLiquidacaoQuantitativaEmpenho", "Pagamento", "EstornoPagamento", "Divida",
          "IngressoAtualizacaoDivida", "Convenio", "SituacaoConvenio", "ConvenioXFonte", "FonteXConvenioSIT",
          "MovimentoRealizavel", "EstornoMovimentoRealizavel", "ReversaoEstornoEmpenho",
          "DepositoRestituivelPassivo", "EstornoDepositoRestituivelPassivo", "TransferenciaFinanceira",
          "EstornoTransferenciaFinanceira", "AditivoConvenio", "CancelamentoAditivoConvenio",
          "ContrapartidaExecAntConvenio", "EstornoContrapartidaExecAntConvenio", "EmpenhoXConvenio",
          "EmpenhoXConvenioSIT", "ContrapartidaExecAntConvenioSIT", "RegularizacaoTransferenciaSIT",
          "EstornoContrapartidaExecAntConvenioSIT", "Diaria", "EmpenhoXContrato", "DespesaNaoEmpenhada",
          "EstornoDespesaNaoEmpenhada", "ApropriacaoDespesaNaoEmpenhada", "PagamentoDespesaNaoEmpenhada",
          "EstornoPagamentoDespesaNaoEmpenhada", "BaixaDivida", "EstornoBaixaDivida",
          "ExecucaoAntecipadaOperacaoCredito", "EstornoExecucaoAntecipadaOperacaoCredito",
          "EstornoIngressoAtualizacaoDivida", "SaldoExercicioAnteriorContrapExecAntecipada",
          "RegistroPermutativoStatusDivida", "EstornoRegistroPermutativoStatusDivida",
          "ReversaoFonteRestituivel", "EstornoReversaoFonteRestituivel", "SaldoAnteriorDivida",
         }},
        {QStringLiteral("MÓDULO LICITAÇÕES"),
         {
          "SituacaoLicitacao", "LicitacaoXFuncionalProgramatica", "MapaEditalLicitacao",
          "PublicacaoEditalLicitacao", "PublicacaoEditalLicitacaoMural", "ParticipanteLicitacao",
          "ConvidadoLicitacao", "SituacaoParticipanteLicitacao", "ParecerLicitacao", "QuadroSocietario",
          "PropostaLicitacao", "LicitacaoXConvenio", "LicitacaoXAcao", "Certidao", "VencedorLicitacao",
          "CancelamentoVencedorLicitacao", "LicitacaoXConvenioSIT", "ComponenteComissaoLicitacao",
         }},
        {QStringLiteral("MÓDULO TESOURARIA"),
         {
          "ContaBancaria", "SaldoAnteriorContaBancaria", "SaldoAnteriorCaixa", "MovimentoDiarioCaixa",
          "MovimentoDiarioContaBancaria", "ContaBancariaCredor", "DesativacaoContaBancaria",
          "ReversaoDesativacaoContaBancaria", "ResponsavelContaBancaria", "BaixaResponsavelContaBancaria",
          "MovimentoMensalContaBancaria", "EstornoMovimentoDiarioContaBancaria",
          "SaldoMensalExtratoBancario", "EstornoMovimentoDiarioCaixa", "CompensacaoMovimento",
          "ConciliacaoBancaria", "RegularizacaoMovimentoDiarioContaBancaria",
         }},
        {QStringLiteral("MÓDULO PATRIMÔNIO"),
         {
          "Bem", "SaldoAnteriorBem", "TombamentoBem", "PropriedadeBemTerceiro",
          "BaixaPropriedadeBemTerceiro", "MedidaImovel", "ImovelXMatricula", "SetorBemPatrimonial",
          "VinculacaoSetor", "LocalizacaoBemMovel", "BemCisaoFusao", "CoordenadaGeografica",
          "VeiculoEquipamento", "MovimentacaoBem", "EstornoMovimentacaoBem", "EmpenhoBemPatrimonial",
          "EstornoEmpenhoBemPatrimonial", "InventarioBem", "LocalizacaoImovel", "TerrenoXEdificacao",
         }},
        {QStringLiteral("MÓDULO OBRAS PÚBLICAS"),
         {
          "AssociacaoLocalidadeAnterior", "AssociacaoIntervencaoAnterior", "Intervencao", "IntervencaoXBem",
          "ResponsabilidadeTecnica", "PlanilhaOrcamento", "MatriculaINSS", "CancelamentoMatriculaINSS",
          "CNDObra", "Acompanhamento", "Medicao", "PlanilhaExecucaoIndiretaContrato",
          "PlanilhaExecucaoIndiretaAditivo", "ExecucaoIndiretaContrato", "ExecucaoIndiretaAditivo",
          "Paralisacao", "DocumentoAcompanhamento", "AcaoXIntervencao", "EmpenhoXIntervencao",
         }},
        {QStringLiteral("MÓDULO CONTRATOS"),
         {
          "Contrato", "ContratoXConvenio", "ParteContrato", "ValorContratado", "RecursoOrcamentarioContrato",
          "ContratoXLicitacao", "NumeroAditivoContrato", "AditivoContrato", "AditivoValorContrato",
          "AditivoPrazoContrato", "AditivoCessaoContrato", "AditivoSubContratacao",
          "AditivoRescisaoContrato", "AditivoRedimensionamentoContrato", "OutroAditivoContrato",
          "PublicacaoContrato", "ContratoXConvenioSIT", "PublicacaoAditivoContrato",
         }},
        {QStringLiteral("MÓDULO CONTROLE INTERNO"),
         {
          "ConsumoCombustivel", "EntradaExtraCombustivel", "SaidaExtraCombustivel", "EstoqueCombustivel",
          "HodometroHorimetro",
         }},
        {QStringLiteral("MÓDULO FOLHA DE PAGAMENTO"),
         {
          "FolhaXEmpenho", "FolhaXPagamento", "PrevidenciaXEmpenho",
         }},
        {QStringLiteral("MÓDULO TRIBUTÁRIO"),
         {
          "DiarioArrecadacao", "EstornoDiarioArrecadacao",
         }},    };
    return grupos;
}

const QStringList &layoutsDaArvore()
{
    // The lambda is invoked immediately, so the groups are concatenated only once; the first
    // group's names come first, then the second group's, and so on.
    static const QStringList todos = [] {
        QStringList nomes;
        for (const GrupoLayouts &g : gruposLayouts())
            nomes += g.layouts;
        return nomes;
    }();
    return todos;
}

bool layoutDaArvore(const QString &nome)
{
    // Both calls return the same static list, so the two iterators belong to one container and
    // form a valid range. The set exists only to make lookups constant-time instead of a scan of
    // the whole list.
    static const QSet<QString> conjunto(layoutsDaArvore().cbegin(), layoutsDaArvore().cend());
    return conjunto.contains(nome);
}

QString legendaLayout(const QString &nome)
{
    // The caption is built exactly as chaveDaLegenda expects:
    // chaveDaLegenda(legendaLayout("Orgao")) gives back "Orgao".
    return nome + QStringLiteral(" | ") + descricaoLayout(nome);
}

QString chaveDaLegenda(const QString &legenda)
{
    // Only field 0 is taken, so a description that itself contains " | " cannot change the key. A
    // caption without the separator yields the whole text, trimmed. For "Orgao | X" the result is
    // "Orgao".
    return legenda.section(QStringLiteral(" | "), 0, 0).trimmed();
}

void MarcacaoLayouts::marcarTodos(bool marcado)
{
    // Clearing first means false leaves nothing ticked, and true replaces any earlier ticks with
    // every name of the tree, not adding to them.
    m_marcados.clear();
    if (marcado)
        m_marcados = QSet<QString>(layoutsDaArvore().cbegin(), layoutsDaArvore().cend());
}

void MarcacaoLayouts::marcar(const QString &nome, bool marcado)
{
    // Unknown names are dropped silently. This keeps m_marcados a subset of the tree, so
    // quantidade always equals the length of marcados().
    if (!layoutDaArvore(nome))
        return;
    if (marcado)
        m_marcados.insert(nome);
    else
        m_marcados.remove(nome);
}

// Applies the single-name rule to each name in turn. A repeated name is harmless, since inserting
// into or removing from a set twice has the same effect as doing it once.
void MarcacaoLayouts::marcar(const QStringList &nomes, bool marcado)
{
    for (const QString &nome : nomes)
        marcar(nome, marcado);
}

QStringList MarcacaoLayouts::marcados() const
{
    // Walks the tree list rather than the set, because QSet iteration order is unspecified; the
    // result therefore follows tree order, whatever order the names were ticked in. Each call
    // costs one pass over the whole tree.
    QStringList lista;
    for (const QString &nome : layoutsDaArvore())
        if (m_marcados.contains(nome))
            lista << nome;
    return lista;
}
