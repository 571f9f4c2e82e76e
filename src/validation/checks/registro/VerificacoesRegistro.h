#pragma once
// The per-record checks: what a layout writer runs on each record before it writes the
// record's line. Each is named after the layout it protects, takes the writer's dataset standing
// on that record (a few take a second value), logs one entry per defect through TMSG::Log with
// LINHA = the dataset's record number, and answers whether it logged. A check never changes the
// record and never stops the line: the writer writes it all the same and flags the file.
//
//     .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::PessoaAM_MSG(c); },
//     .verificacaoRegistro = [&](ClientDataSet &c) { return TMSG::LeiAto_MSG(c, v.TIPO_IDPESSOA); },
//
// Some names are shared with whole-month checks of other headers (LeiAto_MSG(ano),
// Pagamento_MSG(entidade, mes, ano) ...): these are the overloads that take the dataset.
#include <QString>

class ClientDataSet;
class Decimal;

namespace TMSG {

// --- Registries ------------------------------------------------------------------------------
bool PessoaAM_MSG(ClientDataSet &cds);
// TIPO_IDPESSOA: the entity kind of the run ('1' executive power).
bool LeiAto_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);
bool CadastroSecretario_MSG(ClientDataSet &cds);
bool ResponsavelModulo_MSG(ClientDataSet &cds);
// The laws of daily allowances (ARQUIVO "LeiAto").
bool LeiAto_Diaria(ClientDataSet &cds);
// These accept every record.
bool PessoaAM_MSGPARECER(ClientDataSet &cds);
bool PessoaAM_MSGSETOR(ClientDataSet &cds);
bool EntidadesContabeis_MSG(ClientDataSet &cds);
bool Programa_MSG(ClientDataSet &cds);

// --- Accounting ------------------------------------------------------------------------------
bool SaldoExercicioAnteriorContaDeposito_MSG(ClientDataSet &cds);
bool SaldoExercicioAnteriorRealizavel_MSG(ClientDataSet &cds);
bool Liquidacao_MSG(ClientDataSet &cds);
bool DocumentoFiscalLiquidacao_MSG(ClientDataSet &cds);
bool EstornoDocumentoFiscalLiquidacao_MSG(ClientDataSet &cds);
bool LiquidacaoQuantitativaEmpenho_MSG(ClientDataSet &cds);
bool Pagamento_MSG(ClientDataSet &cds);            // accepts every record
bool Divida_MSG(ClientDataSet &cds);               // one query per debt (CONTRATOS)
bool Convenio_MSG(ClientDataSet &cds);
// LINHA is the record number of the data module's cdsAUXILIAR, not of `cds`.
bool ConvenioXFonte_MSG(ClientDataSet &cds);
bool DepositoRestituivelPassivo_MSG(ClientDataSet &cds);
bool MovimentoRealizavel_MSG(ClientDataSet &cds);  // accepts every record
bool Diaria_MSG(ClientDataSet &cds);
// ARQUIVO "Contrato".
bool EmpenhoXContrato_MSG(ClientDataSet &cds);

// --- Treasury --------------------------------------------------------------------------------
bool ContaBancariaCredor_MSG(ClientDataSet &cds);
bool ResponsavelContaBancaria_MSG(ClientDataSet &cds);
bool BaixaResponsavelContaBancaria_MSG(ClientDataSet &cds);
bool Conciliacao_MSG(ClientDataSet &cds);
bool RegularizacaoMovimentoDiarioContaBancaria_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);

// --- Planning --------------------------------------------------------------------------------
// The tests the whole-month checks of the plan movements apply to each movement row of their
// own query (the dataset standing on that row; LINHA is its record number).
bool MovimentoIndicador_INCONS(ClientDataSet &cds);
bool MovimentoPrograma_MSG(ClientDataSet &cds);
bool MovimentoAcao_MSG(ClientDataSet &cds);
// Per-record checks of the planning layouts.
bool IndicadorXObjetivoMilenio_MSG(ClientDataSet &cds);
bool MedidaEsperadaObjetivoMilenio_MSG(ClientDataSet &cds);
bool MovimentoAcaoAno_MSG(ClientDataSet &cds);
bool RiscosFiscaisLDO_MSG(ClientDataSet &cds);
// `valor`: the waiver of the pass being written (VANO1, VANO2 or VANO3).
bool RenunciaReceitaLDO_MSG(ClientDataSet &cds, const Decimal &valor);
bool PrevisaoInicialDespesa_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);
bool AtoAlteracaoOrcamentaria_MSG(ClientDataSet &cds);
bool LeiCreditoAdicional_MSG(ClientDataSet &cds);
bool PlanoDespOrcamentaria_MSG(ClientDataSet &cds);
bool PlanoRecOrcamentaria_MSG(ClientDataSet &cds);
bool ConsolidacaoLOA_MSG(ClientDataSet &cds);
bool PrevisaoAtualizadaReceita_MSG(ClientDataSet &cds);
bool ExclusaoCreditoAdicional_MSG(ClientDataSet &cds);
bool ProgramacaoFinanceira_MSG(ClientDataSet &cds);

// --- Procurement, contracts, public works, assets and vehicles -------------------------------
bool LicitacaoXFuncionalProgramatica_MSG(ClientDataSet &cds);
bool Licitacao_MSG(ClientDataSet &cds);
bool SituacaoLicitacao_MSG(ClientDataSet &cds);
bool MapaEditalLicitacao_MSG(ClientDataSet &cds);
bool PublicacaoEditalLicitacao_MSG(ClientDataSet &cds);
bool PublicacaoEditalLicitacaoMural_MSG(ClientDataSet &cds);
// LINHA is the record number of the data module's CdsAux, not of `cds`.
bool QuadroSocietario_MSG(ClientDataSet &cds);
bool Contrato_MSG(ClientDataSet &cds);
bool AditivoContrato_MSG(ClientDataSet &cds);
// Looks the part up in the persons registry (CdsPessoa).
bool ParteContrato_MSG(ClientDataSet &cds);
bool PublicacaoContrato_MSG(ClientDataSet &cds);
bool PublicacaoAditivoContrato_MSG(ClientDataSet &cds);
bool Acompanhamento_MSG(ClientDataSet &cds);
bool Medicao_MSG(ClientDataSet &cds);
bool AssociacaoIntervencaoAnterior_MSG(ClientDataSet &cds);
bool Intervencao_MSG(ClientDataSet &cds);
bool PropriedadeBemTerceiro_MSG(ClientDataSet &cds);
bool ImovelXMatricula_MSG(ClientDataSet &cds);
bool BaixaPropriedadeBemTerceiro_MSG(ClientDataSet &cds);
bool LocalizacaoBemMovel_MSG(ClientDataSet &cds);
// `categoria`: the asset category the writer computed for the record.
bool Bem_MSG(ClientDataSet &cds, const QString &categoria);
bool VeiculoEquipamento_MSG(ClientDataSet &cds);
bool HodometroHorimetro_MSG(ClientDataSet &cds);

// --- Daily generator -------------------------------------------------------------------------
// Looks the creditor up in the persons registry (CdsPessoa).
bool DetalheEmpenho_MSG(ClientDataSet &cds);
// `arquivo`: the layout whose record is checked (ARQUIVO of the entry).
bool AutorizadorDespesa_MSG(ClientDataSet &cds, const QString &arquivo);

} // namespace TMSG
