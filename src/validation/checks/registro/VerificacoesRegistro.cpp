// Temporary bodies: every check accepts every record until its rules are in place.
#include "validation/checks/registro/VerificacoesRegistro.h"

#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Decimal.h"

namespace TMSG {

// Returns false without reading the dataset, and callers take that as no entry logged. The line is
// written and the file is not flagged for this record.
bool PessoaAM_MSG(ClientDataSet &) { return false; }
// The entity kind goes unread, and every record passes whatever it holds.
bool LeiAto_MSG(ClientDataSet &, const QString &) { return false; }
bool CadastroSecretario_MSG(ClientDataSet &) { return false; }
bool ResponsavelModulo_MSG(ClientDataSet &) { return false; }
// No law of daily allowances is reported from here; DATA and DATAPUBLEI are never read.
bool LeiAto_Diaria(ClientDataSet &) { return false; }
bool PessoaAM_MSGPARECER(ClientDataSet &) { return false; }
bool PessoaAM_MSGSETOR(ClientDataSet &) { return false; }
bool EntidadesContabeis_MSG(ClientDataSet &) { return false; }
bool Programa_MSG(ClientDataSet &) { return false; }
// Both opening-balance checks answer false for any creditor document, including a blank one.
bool SaldoExercicioAnteriorContaDeposito_MSG(ClientDataSet &) { return false; }
bool SaldoExercicioAnteriorRealizavel_MSG(ClientDataSet &) { return false; }
bool Liquidacao_MSG(ClientDataSet &) { return false; }
bool DocumentoFiscalLiquidacao_MSG(ClientDataSet &) { return false; }
bool EstornoDocumentoFiscalLiquidacao_MSG(ClientDataSet &) { return false; }
bool LiquidacaoQuantitativaEmpenho_MSG(ClientDataSet &) { return false; }
// Matches the header's promise that every payment record is accepted.
bool Pagamento_MSG(ClientDataSet &) { return false; }
bool Divida_MSG(ClientDataSet &) { return false; }
bool Convenio_MSG(ClientDataSet &) { return false; }
bool ConvenioXFonte_MSG(ClientDataSet &) { return false; }
bool DepositoRestituivelPassivo_MSG(ClientDataSet &) { return false; }
bool MovimentoRealizavel_MSG(ClientDataSet &) { return false; }
bool Diaria_MSG(ClientDataSet &) { return false; }
bool EmpenhoXContrato_MSG(ClientDataSet &) { return false; }
bool ContaBancariaCredor_MSG(ClientDataSet &) { return false; }
bool ResponsavelContaBancaria_MSG(ClientDataSet &) { return false; }
bool BaixaResponsavelContaBancaria_MSG(ClientDataSet &) { return false; }
bool Conciliacao_MSG(ClientDataSet &) { return false; }
bool RegularizacaoMovimentoDiarioContaBancaria_MSG(ClientDataSet &, const QString &) { return false; }
// A whole-month check that calls these planning tests on each movement row gets false for every
// row.
bool MovimentoIndicador_INCONS(ClientDataSet &) { return false; }
bool MovimentoPrograma_MSG(ClientDataSet &) { return false; }
bool MovimentoAcao_MSG(ClientDataSet &) { return false; }
bool IndicadorXObjetivoMilenio_MSG(ClientDataSet &) { return false; }
bool MedidaEsperadaObjetivoMilenio_MSG(ClientDataSet &) { return false; }
bool MovimentoAcaoAno_MSG(ClientDataSet &) { return false; }
bool RiscosFiscaisLDO_MSG(ClientDataSet &) { return false; }
// The waiver amount is unnamed and unread, so zero, negative and positive amounts pass alike.
bool RenunciaReceitaLDO_MSG(ClientDataSet &, const Decimal &) { return false; }
// The TIPO_IDPESSOA argument leaves the answer unchanged.
bool PrevisaoInicialDespesa_MSG(ClientDataSet &, const QString &) { return false; }
bool AtoAlteracaoOrcamentaria_MSG(ClientDataSet &) { return false; }
bool LeiCreditoAdicional_MSG(ClientDataSet &) { return false; }
bool PlanoDespOrcamentaria_MSG(ClientDataSet &) { return false; }
bool PlanoRecOrcamentaria_MSG(ClientDataSet &) { return false; }
bool ConsolidacaoLOA_MSG(ClientDataSet &) { return false; }
bool PrevisaoAtualizadaReceita_MSG(ClientDataSet &) { return false; }
bool ExclusaoCreditoAdicional_MSG(ClientDataSet &) { return false; }
bool ProgramacaoFinanceira_MSG(ClientDataSet &) { return false; }
bool LicitacaoXFuncionalProgramatica_MSG(ClientDataSet &) { return false; }
// No column of the procurement record is read, so a query without them still passes here.
bool Licitacao_MSG(ClientDataSet &) { return false; }
bool SituacaoLicitacao_MSG(ClientDataSet &) { return false; }
bool MapaEditalLicitacao_MSG(ClientDataSet &) { return false; }
bool PublicacaoEditalLicitacao_MSG(ClientDataSet &) { return false; }
bool PublicacaoEditalLicitacaoMural_MSG(ClientDataSet &) { return false; }
// Neither CdsAux nor the dataset is touched, so no LINHA is worked out.
bool QuadroSocietario_MSG(ClientDataSet &) { return false; }
bool Contrato_MSG(ClientDataSet &) { return false; }
bool AditivoContrato_MSG(ClientDataSet &) { return false; }
bool ParteContrato_MSG(ClientDataSet &) { return false; }
bool PublicacaoContrato_MSG(ClientDataSet &) { return false; }
bool PublicacaoAditivoContrato_MSG(ClientDataSet &) { return false; }
bool Acompanhamento_MSG(ClientDataSet &) { return false; }
bool Medicao_MSG(ClientDataSet &) { return false; }
bool AssociacaoIntervencaoAnterior_MSG(ClientDataSet &) { return false; }
bool Intervencao_MSG(ClientDataSet &) { return false; }
bool PropriedadeBemTerceiro_MSG(ClientDataSet &) { return false; }
bool ImovelXMatricula_MSG(ClientDataSet &) { return false; }
bool BaixaPropriedadeBemTerceiro_MSG(ClientDataSet &) { return false; }
bool LocalizacaoBemMovel_MSG(ClientDataSet &) { return false; }
// The category is compared to no grouping table here, so whether CdsAgrupamentoBem_XML is open has
// no effect.
bool Bem_MSG(ClientDataSet &, const QString &) { return false; }
bool VeiculoEquipamento_MSG(ClientDataSet &) { return false; }
bool HodometroHorimetro_MSG(ClientDataSet &) { return false; }
bool DetalheEmpenho_MSG(ClientDataSet &) { return false; }
// Neither the authorizer columns nor the layout name are read, so nothing is logged under any
// ARQUIVO.
bool AutorizadorDespesa_MSG(ClientDataSet &, const QString &) { return false; }

} // namespace TMSG
