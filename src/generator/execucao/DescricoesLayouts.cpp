// The descriptions of the layouts, shown after the name in the tree of the generator. They are
// the court's subjects of each file, in capitals, grouped here as the tree groups them.
#include "generator/execucao/ArvoreLayouts.h"

#include <QHash>

namespace {

using Descricoes = QHash<QString, QString>;

// Registry layouts: persons and their documents, laws and acts, official publication bodies,
// secretaries and module responsibles. Most are paired with a removal (Baixa) or nonexistence
// (Inexistencia) layout. Each key must equal the layout's name exactly, case included, or
// descricaoLayout falls back to the upper-cased name.
void cadastrais(Descricoes &d)
{
    // The braced list first becomes a temporary QHash, which insert then merges into d. A key
    // already in d takes the new text, so a name repeated in a later group would show that later
    // group's description.
    d.insert({
        {"PessoaAM", "CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE"},
        {"LeiAto", "LEIS E ATOS VINCULADOS COM OS RESPECTIVOS ESCOPOS"},
        {"InexistenciaDocumentoPessoa", "CADASTRO DE ESTRANGEIROS E CONTRIBUINTES SEM DOCUMENTO DA PESSOA"},
        {"DocumentoPessoaAM", "OUTROS DOCUMENTOS DAS PESSOAS"},
        {"PublicacaoOrgaoOficial", "PUBLICAÇÕES EM ÓRGÃO OFICIAL"},
        {"CadastroSecretario", "CADASTRO DE SECRETÁRIOS - AUTORIZADORES DE DESPESA"},
        {"BaixaSecretario", "BAIXA DE SECRETÁRIOS - AUTORIZADORES DE DESPESA"},
        {"OrgaoOficial", "ÓRGÃOS OFICIAIS DE PUBLICAÇÃO"},
        {"BaixaOrgaoOficial", "BAIXA DE ÓRGÃOS OFICIAIS DE PUBLICAÇÃO"},
        {"InexistenciaOrgaoOficial", "INEXISTÊNCIA DE ÓRGÃO OFICIAL DE PUBLICAÇÃO"},
        {"ResponsavelModulo", "RESPONSÁVEIS PELOS MÓDULOS DO SIM-AM"},
        {"BaixaResponsavelModulo", "BAIXA DOS RESPONSÁVEIS PELOS MÓDULOS DO SIM-AM"},
    });
}

// Budget layouts: funding sources, the LOA consolidation, bodies and units, programmes and
// projects, and the expense and revenue charts of accounts. They also cover the initial forecasts
// with their revisions, updates and reversals, and the additional-credit laws, acts and changes.
void planejamentoOrcamento(Descricoes &d)
{
    // Texts with accents, such as ORÇAMENTÁRIA, depend on the source being saved as UTF-8, because
    // each const char* literal becomes a QString through a UTF-8 conversion.
    d.insert({
        {"FonteReceita", "FONTES DE RECURSOS DAS ENTIDADES"},
        {"ConsolidacaoLOA", "CONSOLIDAÇÃO DA LEI ORÇAMENTÁRIA ANUAL - LOA"},
        {"Orgao", "ORGÃOS"},
        {"Unidade", "UNIDADES"},
        {"ProgramaLOA", "PROGRAMAS DA LEI ORÇAMENTÁRIA ANUAL - LOA"},
        {"ProjetoAtividade", "PROJETOS, ATIVIDADES E OPERAÇÕES ESPECIAIS"},
        {"PlanoDespOrcamentaria", "PLANO DE CONTAS DA DESPESA ORÇAMENTÁRIA DAS ENTIDADES"},
        {"PrevisaoInicialDespesa", "PREVISÃO INICIAL DA DESPESA ORÇAMENTÁRIA"},
        {"AtualizacaoPrevisaoDespesa", "ATUALIZAÇÃO MONETÁRIA DA PREVISÃO INICIAL DA DESPESA ORÇAMENTÁRIA"},
        {"LeiCreditoAdicional",
         "LEIS E ATOS ESPECÍFICOS AUTORIZATÓRIOS PARA ABERTURA DE CRÉDITOS ADICIONAIS, EXCETO LOA E LDO"},
        {"AtoAlteracaoOrcamentaria", "ATOS DE ALTERAÇÕES ORÇAMENTÁRIAS"},
        {"AlteracaoOrcamentaria", "ALTERAÇÕES ORÇAMENTÁRIAS"},
        {"AutorizacaoCreditoAdicional", "AUTORIZAÇÃO PARA ABERTURA DE CRÉDITOS ADICIONAIS NA LEI ORÇAMENTÁRIA E LDO"},
        {"ExclusaoCreditoAdicional", "AUTORIZAÇÃO PARA ABERTURA DE CRÉDITOS ADICIONAIS AUTORIZADOS NA LEI "
                                     "ORÇAMENTÁRIA E LDO - EXCLUÍDOS DOS LIMITES"},
        {"PlanoRecOrcamentaria", "PLANO DE CONTAS DA RECEITA ORÇAMENTÁRIA DAS ENTIDADES"},
        {"PrevisaoInicialReceita", "PREVISÃO INICIAL DA RECEITA ORÇAMENTÁRIA"},
        {"RevisaoPrevisaoInicialReceita", "REVISÃO DA PREVISÃO INICIAL DA RECEITA ORÇAMENTÁRIA"},
        {"PrevisaoAtualizadaReceita", "PREVISÃO ATUALIZADA DA RECEITA ORÇAMENTÁRIA"},
        {"EstornoPrevisaoInicialDespesa", "ESTORNO DA PREVISÃO INICIAL DA DESPESA ORÇAMENTÁRIA"},
        {"RevisaoPrevisaoInicialDespesa", "REVISÃO DA PREVISÃO INICIAL DA DESPESA ORÇAMENTÁRIA"},
        {"RevisaoAlteracaoOrcamentaria", "REVISÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS"},
        {"ProgramacaoFinanceira", "PROGRAMAÇÃO FINANCEIRA E CRONOGRAMA DE DESEMBOLSO"},
    });
}

// Plan layouts: programmes, indicators and actions with their movements, and the expected
// measures. They also cover the links between these, each next to the cancellation layout that
// undoes it, as well as the yearly actions and the revenue projection.
void planoPlurianual(Descricoes &d)
{
    d.insert({
        {"Programa", "PROGRAMAS DO PLANO PLURIANUAL - PPA"},
        {"MovimentoPrograma", "MOVIMENTAÇÃO DOS PROGRAMAS DO PPA"},
        {"Indicador", "INDICADORES DOS PROGRAMAS DO PPA"},
        {"MovimentoIndicador", "MOVIMENTAÇÃO DOS INDICADORES DO PPA"},
        {"MedidaEsperadaIndicador", "MEDIDA ESPERADA DOS INDICADORES PARA O EXERCÍCIO"},
        {"ProgramaXIndicador", "VÍNCULO ENTRE PROGRAMAS E INDICADORES DO PPA"},
        {"CancelamentoProgramaXIndicador", "CANCELAMENTO DO VÍNCULO ENTRE PROGRAMAS E INDICADORES DO PPA"},
        {"Acao", "AÇÕES DO PPA"},
        {"MovimentoAcao", "MOVIMENTAÇÃO DAS AÇÕES DO PPA"},
        {"IndicadorXObjetivoMilenio", "VÍNCULO ENTRE INDICADORES E OBJETIVOS DO MILÊNIO"},
        {"MedidaEsperadaObjetivoMilenio", "MEDIDA ESPERADA DOS OBJETIVOS DO MILÊNIO PARA O EXERCÍCIO"},
        {"AcaoXPrograma", "VÍNCULO ENTRE AÇÕES E PROGRAMAS DO PPA"},
        {"CancelamentoAcaoXPrograma", "CANCELAMENTO DO VÍNCULO ENTRE AÇÕES E PROGRAMAS DO PPA"},
        {"AcaoAno", "AÇÕES DO EXERCÍCIO"},
        {"MovimentoAcaoAno", "MOVIMENTAÇÃO DAS AÇÕES DO EXERCÍCIO - METAS E RECURSOS"},
        {"CorrelacaoAcaoXProjetoAtividade", "CORRELAÇÃO ENTRE AÇÕES E PROJETOS/ATIVIDADES"},
        {"CancelamentoCorrelacaoAcaoXProjetoAtividade", "CANCELAMENTO DA CORRELAÇÃO ENTRE AÇÕES E PROJETOS/ATIVIDADES"},
        {"ProjecaoReceita", "PROJEÇÃO DA RECEITA DO PPA"},
    });
}

// Four statements. Their texts put an en dash (–) after the statement number where other groups
// use a hyphen, so a search for " - " will not find them.
void diretrizesOrcamentarias(Descricoes &d)
{
    d.insert({
        {"RiscosFiscaisLDO", "DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS"},
        {"MetasAnuaisLDO", "DEMONSTRATIVO I – METAS ANUAIS"},
        {"RenunciaReceitaLDO", "DEMONSTRATIVO VII – ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DE RECEITA"},
        {"ExpansaoDespesaContinuada",
         "DEMONSTRATIVO VIII – MARGEM DE EXPANSÃO DAS DESPESAS OBRIGATÓRIAS DE CARÁTER CONTINUADO"},
    });
}

// Correlation and evaluation layouts: the correspondence with the 2012 actions, and action
// correlations with their cancellations and uncorrelated lists, each in a plain and a yearly form.
// It also holds the evaluations of actions, indicators and millennium goals.
void correlacaoAvaliacao(Descricoes &d)
{
    d.insert({
        {"AcaoXAcao2012", "CORRESPONDÊNCIA DAS AÇÕES COM AS AÇÕES DE 2012"},
        {"CorrelacaoAcao", "CORRELAÇÃO DE AÇÕES"},
        {"CancelamentoCorrelacaoAcao", "CANCELAMENTO DA CORRELAÇÃO DE AÇÕES"},
        {"AcaoNaoCorrelacionada", "AÇÕES NÃO CORRELACIONADAS"},
        {"CorrelacaoAcaoAno", "CORRELAÇÃO DE AÇÕES DO EXERCÍCIO"},
        {"CancelamentoCorrelacaoAcaoAno", "CANCELAMENTO DA CORRELAÇÃO DE AÇÕES DO EXERCÍCIO"},
        {"AcaoAnoNaoCorrelacionada", "AÇÕES DO EXERCÍCIO NÃO CORRELACIONADAS"},
        {"AvaliacaoAcaoAno", "AVALIAÇÃO DAS AÇÕES DO EXERCÍCIO"},
        {"AvaliacaoIndicadorAno", "AVALIAÇÃO DOS INDICADORES DO EXERCÍCIO"},
        {"AvaliacaoIndicadorXObjetivoMilenio", "AVALIAÇÃO DOS INDICADORES DOS OBJETIVOS DO MILÊNIO"},
        {"AvaliacaoObjetivoMilenio", "AVALIAÇÃO DOS OBJETIVOS DO MILÊNIO"},
    });
}

// Accounting base: the chart of accounts, the financial result and the monthly revenue realisation
// by funding source (with its reversal), and the monthly movement. It also holds the journal, the
// previous-year balances of deposit and realisable accounts, and the registration of amounts left
// to pay.
void contabilPlanoEDiario(Descricoes &d)
{
    d.insert({
        {"PlanoContabil", "PLANO DE CONTAS CONTÁBIL"},
        {"ResultadoFinanceiroPorFonte", "RESULTADO FINANCEIRO POR FONTE DE RECURSOS"},
        {"MovimentoContabilMensal", "MOVIMENTO CONTÁBIL MENSAL"},
        {"SaldoExercicioAnteriorContaDeposito", "SALDO DO EXERCÍCIO ANTERIOR DAS CONTAS DE DEPÓSITO"},
        {"SaldoExercicioAnteriorRealizavel", "SALDO DO EXERCÍCIO ANTERIOR DO ATIVO REALIZÁVEL"},
        {"DiarioContabilidade", "DIÁRIO DE CONTABILIDADE"},
        {"RealizacaoMensalReceitaFonte", "REALIZAÇÃO MENSAL DA RECEITA POR FONTE DE RECURSOS"},
        {"EstornoRealizacaoMensalReceitaFonte", "ESTORNO DA REALIZAÇÃO MENSAL DA RECEITA POR FONTE DE RECURSOS"},
        {"InscricaoRAP", "INSCRIÇÃO DE RESTOS A PAGAR"},
    });
}

// Expense cycle: each step after the commitment appears next to its reversal layout, named Estorno
// plus the step. These steps are settlement with fiscal documents and quantities, payment, and
// uncommitted expense; the links to procurements and contracts and the daily allowances are here
// too. A layout named just "Empenho" has no entry, so the tree shows "EMPENHO".
void contabilCicloDaDespesa(Descricoes &d)
{
    d.insert({
        {"EmpenhoXLicitacao", "VÍNCULO ENTRE EMPENHOS E LICITAÇÕES"},
        {"EstornoEmpenho", "ESTORNO DE EMPENHO"},
        {"ReversaoEstornoEmpenho", "REVERSÃO DE ESTORNO DE EMPENHO"},
        {"Liquidacao", "LIQUIDAÇÃO DE EMPENHO"},
        {"DocumentoFiscalLiquidacao", "DOCUMENTOS FISCAIS DA LIQUIDAÇÃO"},
        {"LiquidacaoQuantitativaEmpenho", "LIQUIDAÇÃO QUANTITATIVA DOS ITENS DO EMPENHO"},
        {"EstornoLiquidacao", "ESTORNO DE LIQUIDAÇÃO"},
        {"EstornoDocumentoFiscalLiquidacao", "ESTORNO DE DOCUMENTOS FISCAIS DA LIQUIDAÇÃO"},
        {"EstornoLiquidacaoQuantitativaEmpenho", "ESTORNO DA LIQUIDAÇÃO QUANTITATIVA DOS ITENS DO EMPENHO"},
        {"Pagamento", "PAGAMENTO DE EMPENHO"},
        {"EstornoPagamento", "ESTORNO DE PAGAMENTO DE EMPENHO"},
        {"Diaria", "DIÁRIAS"},
        {"EmpenhoXContrato", "VÍNCULO ENTRE EMPENHOS E CONTRATOS"},
        {"DespesaNaoEmpenhada", "DESPESA NÃO EMPENHADA"},
        {"EstornoDespesaNaoEmpenhada", "ESTORNO DE DESPESA NÃO EMPENHADA"},
        {"ApropriacaoDespesaNaoEmpenhada", "APROPRIAÇÃO DE DESPESA NÃO EMPENHADA"},
        {"PagamentoDespesaNaoEmpenhada", "PAGAMENTO DE DESPESA NÃO EMPENHADA"},
        {"EstornoPagamentoDespesaNaoEmpenhada", "ESTORNO DE PAGAMENTO DE DESPESA NÃO EMPENHADA"},
    });
}

// Funded debt: registration and previous balance, then inflows and updates, write-offs, early
// execution of credit operations and status re-registrations. Each of the last four is followed by
// its Estorno reversal.
void contabilDivida(Descricoes &d)
{
    d.insert({
        {"Divida", "CADASTRO DA DÍVIDA FUNDADA"},
        {"SaldoAnteriorDivida", "SALDO ANTERIOR DA DÍVIDA FUNDADA"},
        {"IngressoAtualizacaoDivida", "INGRESSO E ATUALIZAÇÃO DA DÍVIDA FUNDADA"},
        {"EstornoIngressoAtualizacaoDivida", "ESTORNO DE INGRESSO E ATUALIZAÇÃO DA DÍVIDA FUNDADA"},
        {"BaixaDivida", "BAIXA DA DÍVIDA FUNDADA"},
        {"EstornoBaixaDivida", "ESTORNO DE BAIXA DA DÍVIDA FUNDADA"},
        {"ExecucaoAntecipadaOperacaoCredito", "EXECUÇÃO ANTECIPADA DE OPERAÇÃO DE CRÉDITO"},
        {"EstornoExecucaoAntecipadaOperacaoCredito", "ESTORNO DE EXECUÇÃO ANTECIPADA DE OPERAÇÃO DE CRÉDITO"},
        {"RegistroPermutativoStatusDivida", "REGISTRO PERMUTATIVO DE SITUAÇÃO DA DÍVIDA"},
        {"EstornoRegistroPermutativoStatusDivida", "ESTORNO DE REGISTRO PERMUTATIVO DE SITUAÇÃO DA DÍVIDA"},
    });
}

// Agreements: registration, status, funding sources, amendments with their cancellation,
// early-execution counterparts with their reversal, commitment links and a previous-year
// counterpart balance. Keys ending in SIT are layouts separate from those without the suffix, so
// each one needs its own entry.
void contabilConvenios(Descricoes &d)
{
    d.insert({
        {"Convenio", "CADASTRO DE CONVÊNIOS"},
        {"SituacaoConvenio", "SITUAÇÃO DOS CONVÊNIOS"},
        {"ConvenioXFonte", "FONTES DE RECURSOS DOS CONVÊNIOS"},
        {"FonteXConvenioSIT", "FONTES DE RECURSOS DOS CONVÊNIOS DO SIT"},
        {"AditivoConvenio", "ADITIVOS DE CONVÊNIOS"},
        {"CancelamentoAditivoConvenio", "CANCELAMENTO DE ADITIVOS DE CONVÊNIOS"},
        {"ContrapartidaExecAntConvenio", "CONTRAPARTIDA DE EXECUÇÃO ANTECIPADA DE CONVÊNIOS"},
        {"EstornoContrapartidaExecAntConvenio", "ESTORNO DE CONTRAPARTIDA DE EXECUÇÃO ANTECIPADA DE CONVÊNIOS"},
        {"EmpenhoXConvenio", "VÍNCULO ENTRE EMPENHOS E CONVÊNIOS"},
        {"EmpenhoXConvenioSIT", "VÍNCULO ENTRE EMPENHOS E CONVÊNIOS DO SIT"},
        {"ContrapartidaExecAntConvenioSIT", "CONTRAPARTIDA DE EXECUÇÃO ANTECIPADA DE CONVÊNIOS DO SIT"},
        {"RegularizacaoTransferenciaSIT", "REGULARIZAÇÃO DE TRANSFERÊNCIAS DO SIT"},
        {"EstornoContrapartidaExecAntConvenioSIT",
         "ESTORNO DE CONTRAPARTIDA DE EXECUÇÃO ANTECIPADA DE CONVÊNIOS DO SIT"},
        {"SaldoExercicioAnteriorContrapExecAntecipada",
         "SALDO DO EXERCÍCIO ANTERIOR DA CONTRAPARTIDA DE EXECUÇÃO ANTECIPADA DE CONVÊNIOS"},
    });
}

// Realisable assets, refundable deposits, financial transfers between entities and
// refundable-source reversals. Each is listed directly before its Estorno layout.
void contabilRealizavelEDepositos(Descricoes &d)
{
    d.insert({
        {"MovimentoRealizavel", "MOVIMENTO DO ATIVO REALIZÁVEL"},
        {"EstornoMovimentoRealizavel", "ESTORNO DE MOVIMENTO DO ATIVO REALIZÁVEL"},
        {"DepositoRestituivelPassivo", "DEPÓSITOS RESTITUÍVEIS NO PASSIVO"},
        {"EstornoDepositoRestituivelPassivo", "ESTORNO DE DEPÓSITOS RESTITUÍVEIS NO PASSIVO"},
        {"TransferenciaFinanceira", "TRANSFERÊNCIAS FINANCEIRAS ENTRE ENTIDADES"},
        {"EstornoTransferenciaFinanceira", "ESTORNO DE TRANSFERÊNCIAS FINANCEIRAS ENTRE ENTIDADES"},
        {"ReversaoFonteRestituivel", "REVERSÃO DE FONTE RESTITUÍVEL"},
        {"EstornoReversaoFonteRestituivel", "ESTORNO DE REVERSÃO DE FONTE RESTITUÍVEL"},
    });
}

// Procurement: status, classification, the price map and notice publications, and participants and
// guests with their status. It also holds opinions, shareholders, proposals, winners with
// cancellation, certificates, commission members and the links to agreements and actions.
// SituacaoLicitacao is listed but DescarteLicitacao is not, so the latter's description is its
// upper-cased name.
void licitacoes(Descricoes &d)
{
    d.insert({
        {"SituacaoLicitacao", "SITUAÇÃO DAS LICITAÇÕES"},
        {"LicitacaoXFuncionalProgramatica", "CLASSIFICAÇÃO FUNCIONAL PROGRAMÁTICA DAS LICITAÇÕES"},
        {"MapaEditalLicitacao", "MAPA DE PREÇOS DO EDITAL DE LICITAÇÃO"},
        {"PublicacaoEditalLicitacao", "PUBLICAÇÃO DO EDITAL DE LICITAÇÃO"},
        {"PublicacaoEditalLicitacaoMural", "PUBLICAÇÃO DO EDITAL DE LICITAÇÃO EM QUADRO DE AVISOS"},
        {"ParticipanteLicitacao", "PARTICIPANTES DA LICITAÇÃO"},
        {"ConvidadoLicitacao", "CONVIDADOS DA LICITAÇÃO"},
        {"SituacaoParticipanteLicitacao", "SITUAÇÃO DOS PARTICIPANTES DA LICITAÇÃO"},
        {"ParecerLicitacao", "PARECERES DA LICITAÇÃO"},
        {"QuadroSocietario", "QUADRO SOCIETÁRIO DOS PARTICIPANTES DA LICITAÇÃO"},
        {"PropostaLicitacao", "PROPOSTAS DA LICITAÇÃO"},
        {"LicitacaoXConvenio", "VÍNCULO ENTRE LICITAÇÕES E CONVÊNIOS"},
        {"LicitacaoXAcao", "VÍNCULO ENTRE LICITAÇÕES E AÇÕES"},
        {"Certidao", "CERTIDÕES DOS FORNECEDORES"},
        {"VencedorLicitacao", "VENCEDORES DA LICITAÇÃO"},
        {"CancelamentoVencedorLicitacao", "CANCELAMENTO DE VENCEDORES DA LICITAÇÃO"},
        {"LicitacaoXConvenioSIT", "VÍNCULO ENTRE LICITAÇÕES E CONVÊNIOS DO SIT"},
        {"ComponenteComissaoLicitacao", "COMPONENTES DA COMISSÃO DE LICITAÇÃO"},
    });
}

// Treasury: bank accounts and cash, with opening balances, daily and monthly movements and their
// reversals. It also covers deactivation and its reversal, responsibles and their removal,
// statement balances, compensation, reconciliation, regularisation and the creditors' bank
// accounts.
void tesouraria(Descricoes &d)
{
    d.insert({
        {"ContaBancaria", "CONTAS BANCÁRIAS"},
        {"SaldoAnteriorContaBancaria", "SALDO ANTERIOR DAS CONTAS BANCÁRIAS"},
        {"SaldoAnteriorCaixa", "SALDO ANTERIOR DO CAIXA"},
        {"MovimentoDiarioCaixa", "MOVIMENTO DIÁRIO DO CAIXA"},
        {"MovimentoDiarioContaBancaria", "MOVIMENTO DIÁRIO DAS CONTAS BANCÁRIAS"},
        {"ContaBancariaCredor", "CONTAS BANCÁRIAS DOS CREDORES"},
        {"DesativacaoContaBancaria", "DESATIVAÇÃO DE CONTAS BANCÁRIAS"},
        {"ReversaoDesativacaoContaBancaria", "REVERSÃO DA DESATIVAÇÃO DE CONTAS BANCÁRIAS"},
        {"ResponsavelContaBancaria", "RESPONSÁVEIS PELAS CONTAS BANCÁRIAS"},
        {"BaixaResponsavelContaBancaria", "BAIXA DOS RESPONSÁVEIS PELAS CONTAS BANCÁRIAS"},
        {"MovimentoMensalContaBancaria", "MOVIMENTO MENSAL DAS CONTAS BANCÁRIAS"},
        {"EstornoMovimentoDiarioContaBancaria", "ESTORNO DO MOVIMENTO DIÁRIO DAS CONTAS BANCÁRIAS"},
        {"SaldoMensalExtratoBancario", "SALDO MENSAL DO EXTRATO BANCÁRIO"},
        {"EstornoMovimentoDiarioCaixa", "ESTORNO DO MOVIMENTO DIÁRIO DO CAIXA"},
        {"CompensacaoMovimento", "COMPENSAÇÃO DOS MOVIMENTOS BANCÁRIOS"},
        {"ConciliacaoBancaria", "CONCILIAÇÃO BANCÁRIA"},
        {"RegularizacaoMovimentoDiarioContaBancaria", "REGULARIZAÇÃO DO MOVIMENTO DIÁRIO DAS CONTAS BANCÁRIAS"},
    });
}

// Assets: property records with previous balance and tagging, third-party items, measures,
// registrations, sectors and locations, and coordinates. It also holds vehicles, movements and
// commitments with their reversals, the inventory and the links between land and buildings.
void patrimonio(Descricoes &d)
{
    d.insert({
        {"Bem", "BENS PATRIMONIAIS"},
        {"SaldoAnteriorBem", "SALDO ANTERIOR DOS BENS PATRIMONIAIS"},
        {"TombamentoBem", "TOMBAMENTO DOS BENS PATRIMONIAIS"},
        {"PropriedadeBemTerceiro", "BENS DE PROPRIEDADE DE TERCEIROS"},
        {"BaixaPropriedadeBemTerceiro", "BAIXA DE BENS DE PROPRIEDADE DE TERCEIROS"},
        {"MedidaImovel", "MEDIDAS DOS IMÓVEIS"},
        {"ImovelXMatricula", "MATRÍCULAS DOS IMÓVEIS"},
        {"SetorBemPatrimonial", "SETORES DOS BENS PATRIMONIAIS"},
        {"VinculacaoSetor", "VINCULAÇÃO DOS SETORES ÀS UNIDADES ORÇAMENTÁRIAS"},
        {"LocalizacaoBemMovel", "LOCALIZAÇÃO DOS BENS MÓVEIS"},
        {"BemCisaoFusao", "BENS DE CISÃO E FUSÃO DE ENTIDADES"},
        {"CoordenadaGeografica", "COORDENADAS GEOGRÁFICAS DOS BENS IMÓVEIS"},
        {"VeiculoEquipamento", "VEÍCULOS E EQUIPAMENTOS"},
        {"MovimentacaoBem", "MOVIMENTAÇÃO DOS BENS PATRIMONIAIS"},
        {"EstornoMovimentacaoBem", "ESTORNO DA MOVIMENTAÇÃO DOS BENS PATRIMONIAIS"},
        {"EmpenhoBemPatrimonial", "EMPENHOS DOS BENS PATRIMONIAIS"},
        {"EstornoEmpenhoBemPatrimonial", "ESTORNO DE EMPENHOS DOS BENS PATRIMONIAIS"},
        {"InventarioBem", "INVENTÁRIO DOS BENS PATRIMONIAIS"},
        {"LocalizacaoImovel", "LOCALIZAÇÃO DOS IMÓVEIS"},
        {"TerrenoXEdificacao", "VÍNCULO ENTRE TERRENOS E EDIFICAÇÕES"},
    });
}

// Public works: associations with earlier years' localities and interventions, and the
// interventions with their assets, technical responsibility and budget. It also covers the INSS
// registration and certificate, follow-up and measurements, indirect execution by contract or
// amendment, stoppages, documents, and the links to actions and commitments.
void obrasPublicas(Descricoes &d)
{
    d.insert({
        {"AssociacaoLocalidadeAnterior", "ASSOCIAÇÃO DE LOCALIDADES DE OBRAS DE EXERCÍCIOS ANTERIORES"},
        {"AssociacaoIntervencaoAnterior", "ASSOCIAÇÃO DE INTERVENÇÕES DE EXERCÍCIOS ANTERIORES"},
        {"Intervencao", "INTERVENÇÕES - OBRAS E SERVIÇOS DE ENGENHARIA"},
        {"IntervencaoXBem", "VÍNCULO ENTRE INTERVENÇÕES E BENS"},
        {"ResponsabilidadeTecnica", "RESPONSABILIDADE TÉCNICA DAS INTERVENÇÕES"},
        {"PlanilhaOrcamento", "PLANILHA DE ORÇAMENTO DAS INTERVENÇÕES"},
        {"MatriculaINSS", "MATRÍCULA DAS OBRAS NO INSS"},
        {"CancelamentoMatriculaINSS", "CANCELAMENTO DA MATRÍCULA DAS OBRAS NO INSS"},
        {"CNDObra", "CERTIDÃO NEGATIVA DE DÉBITO DAS OBRAS - CND"},
        {"Acompanhamento", "ACOMPANHAMENTO DAS INTERVENÇÕES"},
        {"Medicao", "MEDIÇÕES DAS INTERVENÇÕES"},
        {"PlanilhaExecucaoIndiretaContrato", "PLANILHA DE EXECUÇÃO INDIRETA POR CONTRATO"},
        {"PlanilhaExecucaoIndiretaAditivo", "PLANILHA DE EXECUÇÃO INDIRETA POR ADITIVO DE CONTRATO"},
        {"ExecucaoIndiretaContrato", "EXECUÇÃO INDIRETA POR CONTRATO"},
        {"ExecucaoIndiretaAditivo", "EXECUÇÃO INDIRETA POR ADITIVO DE CONTRATO"},
        {"Paralisacao", "PARALISAÇÃO DAS INTERVENÇÕES"},
        {"DocumentoAcompanhamento", "DOCUMENTOS DO ACOMPANHAMENTO DAS INTERVENÇÕES"},
        {"AcaoXIntervencao", "VÍNCULO ENTRE AÇÕES E INTERVENÇÕES"},
        {"EmpenhoXIntervencao", "VÍNCULO ENTRE EMPENHOS E INTERVENÇÕES"},
    });
}

// Contracts: the contract, its parts, its value and budget resources, and its links to agreements
// and procurements. It also covers amendment numbers and amendments by kind (value, term,
// assignment, subcontracting, rescission, resizing, other), plus the publications of contracts and
// amendments.
void contratos(Descricoes &d)
{
    d.insert({
        {"Contrato", "CONTRATOS"},
        {"ContratoXConvenio", "VÍNCULO ENTRE CONTRATOS E CONVÊNIOS"},
        {"ParteContrato", "PARTES DOS CONTRATOS"},
        {"ValorContratado", "VALOR CONTRATADO"},
        {"RecursoOrcamentarioContrato", "RECURSOS ORÇAMENTÁRIOS DOS CONTRATOS"},
        {"ContratoXLicitacao", "VÍNCULO ENTRE CONTRATOS E LICITAÇÕES"},
        {"NumeroAditivoContrato", "NÚMEROS DOS ADITIVOS DE CONTRATOS"},
        {"AditivoContrato", "ADITIVOS DE CONTRATOS"},
        {"AditivoValorContrato", "ADITIVOS DE VALOR DOS CONTRATOS"},
        {"AditivoPrazoContrato", "ADITIVOS DE PRAZO DOS CONTRATOS"},
        {"AditivoCessaoContrato", "ADITIVOS DE CESSÃO DOS CONTRATOS"},
        {"AditivoSubContratacao", "ADITIVOS DE SUBCONTRATAÇÃO"},
        {"AditivoRescisaoContrato", "ADITIVOS DE RESCISÃO DOS CONTRATOS"},
        {"AditivoRedimensionamentoContrato", "ADITIVOS DE REDIMENSIONAMENTO DOS CONTRATOS"},
        {"OutroAditivoContrato", "OUTROS ADITIVOS DE CONTRATOS"},
        {"PublicacaoContrato", "PUBLICAÇÃO DOS CONTRATOS"},
        {"ContratoXConvenioSIT", "VÍNCULO ENTRE CONTRATOS E CONVÊNIOS DO SIT"},
        {"PublicacaoAditivoContrato", "PUBLICAÇÃO DOS ADITIVOS DE CONTRATOS"},
    });
}

// Fuel consumption, extra entries and exits, stock, and odometer and hour-meter readings. It also
// holds the payroll and social-security links to commitments and payments, and the collection
// journal with its reversal.
void controleFolhaTributario(Descricoes &d)
{
    d.insert({
        {"ConsumoCombustivel", "CONSUMO DE COMBUSTÍVEL"},
        {"EntradaExtraCombustivel", "ENTRADA EXTRA DE COMBUSTÍVEL"},
        {"SaidaExtraCombustivel", "SAÍDA EXTRA DE COMBUSTÍVEL"},
        {"EstoqueCombustivel", "ESTOQUE DE COMBUSTÍVEL"},
        {"HodometroHorimetro", "HODÔMETRO E HORÍMETRO DOS VEÍCULOS E EQUIPAMENTOS"},
        {"FolhaXEmpenho", "VÍNCULO ENTRE FOLHA DE PAGAMENTO E EMPENHOS"},
        {"FolhaXPagamento", "VÍNCULO ENTRE FOLHA DE PAGAMENTO E PAGAMENTOS"},
        {"PrevidenciaXEmpenho", "VÍNCULO ENTRE CONTRIBUIÇÕES PREVIDENCIÁRIAS E EMPENHOS"},
        {"DiarioArrecadacao", "DIÁRIO DA ARRECADAÇÃO"},
        {"EstornoDiarioArrecadacao", "ESTORNO DO DIÁRIO DA ARRECADAÇÃO"},
    });
}

// Builds the single hash that descricaoLayout keeps. Since it sits in an unnamed namespace, its
// only caller is that function's static initialiser.
Descricoes todasAsDescricoes()
{
    Descricoes d;
    // Each group function decays to a pointer of type void(*)(Descricoes &), so the braced list is
    // an initializer_list of such pointers. A new group needs that same signature and a place in
    // this list, or its descriptions never reach the hash.
    for (auto grupo : {cadastrais, planejamentoOrcamento, planoPlurianual, diretrizesOrcamentarias,
                       correlacaoAvaliacao, contabilPlanoEDiario, contabilCicloDaDespesa, contabilDivida,
                       contabilConvenios, contabilRealizavelEDepositos, licitacoes, tesouraria, patrimonio,
                       obrasPublicas, contratos, controleFolhaTributario})
        grupo(d);
    return d;
}

} // namespace

// Returns the text shown after a layout's name: the listed description when nome is a key, and
// nome upper-cased otherwise. For example, "Orgao" gives "ORGÃOS" and an unlisted
// "DescarteLicitacao" gives "DESCARTELICITACAO". The look-up is case-sensitive, so "orgao" misses
// and gives "ORGAO".
QString descricaoLayout(const QString &nome)
{
    // The hash is filled on the first call only. The language makes that initialisation happen
    // once even if two threads call at the same moment, and later calls only read it.
    static const Descricoes descricoes = todasAsDescricoes();
    // value() with a default leaves the hash unchanged on a miss. nome.toUpper() is evaluated on
    // every call, hit or miss, because it is passed as an argument.
    return descricoes.value(nome, nome.toUpper());
}
