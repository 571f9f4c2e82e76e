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
//
// Each declaration lists, in brackets, the columns the check tests: the writer's query must
// give them (a missing one throws Erro). The keys its remedies quote ({NEMPG} ...) are read
// when present and show empty otherwise. The rules themselves live in the Registro*.cpp files
// of this folder, as lists run by RegrasRegistro.h.
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Decimal.h"

#include <QString>

namespace TMSG {

// --- Registries ------------------------------------------------------------------------------
// [DOC TIPODOC NOME ENDERECO CEP UF IBGE]
bool PessoaAM_MSG(ClientDataSet &cds);
// [DTLEI LEI ESCOPO ANO_APLIC]; TIPO_IDPESSOA: the entity kind of the run ('1' executive
// power). Reads the fiscal year from the data module's CdsCliente.
bool LeiAto_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);
// [DTINI]
bool CadastroSecretario_MSG(ClientDataSet &cds);
// [DTINI CPF]
bool ResponsavelModulo_MSG(ClientDataSet &cds);
// The laws of daily allowances (ARQUIVO "LeiAto") [DATA DATAPUBLEI].
bool LeiAto_Diaria(ClientDataSet &cds);
// These accept every record.
bool PessoaAM_MSGPARECER(ClientDataSet &cds);
bool PessoaAM_MSGSETOR(ClientDataSet &cds);
bool EntidadesContabeis_MSG(ClientDataSet &cds);
bool Programa_MSG(ClientDataSet &cds);

// --- Accounting ------------------------------------------------------------------------------
// [CNPJCREDOR]
bool SaldoExercicioAnteriorContaDeposito_MSG(ClientDataSet &cds);
bool SaldoExercicioAnteriorRealizavel_MSG(ClientDataSet &cds);
// [LIQUIDANTE]
bool Liquidacao_MSG(ClientDataSet &cds);
// [TIPOSERIE SERIE]; the reversal's series text is DESCR_TIPOSERIE [TIPOSERIE DESCR_TIPOSERIE].
bool DocumentoFiscalLiquidacao_MSG(ClientDataSet &cds);
bool EstornoDocumentoFiscalLiquidacao_MSG(ClientDataSet &cds);
// [CATEG_DESP OBJETO_DESP UNIDMED]
bool LiquidacaoQuantitativaEmpenho_MSG(ClientDataSet &cds);
bool Pagamento_MSG(ClientDataSet &cds);            // accepts every record
// [nrContrato TIPO_ORIGEM TIPO_NATUR TIPO_GRUPO TIPO_DIVIDA DTASSI]; one query of CONTRATOS
// per debt.
bool Divida_MSG(ClientDataSet &cds);
// [TIPOESFERA]
bool Convenio_MSG(ClientDataSet &cds);
// [ORIGEM ANO DETALHAMENTO]; LINHA is the record number of the data module's cdsAUXILIAR,
// not of `cds`.
bool ConvenioXFonte_MSG(ClientDataSet &cds);
// [TIPO_DEPOSRESTITU FONTE]
bool DepositoRestituivelPassivo_MSG(ClientDataSet &cds);
bool MovimentoRealizavel_MSG(ClientDataSet &cds);  // accepts every record
// [IBGE UF DTINICIO DTFIM ATOCONC]
bool Diaria_MSG(ClientDataSet &cds);
// ARQUIVO "Contrato" [CONTRATONUM]. The writer runs it for contracts after 2012 only.
bool EmpenhoXContrato_MSG(ClientDataSet &cds);

// --- Treasury --------------------------------------------------------------------------------
// [IBGE UF]
bool ContaBancariaCredor_MSG(ClientDataSet &cds);
// [DTINI CPF]
bool ResponsavelContaBancaria_MSG(ClientDataSet &cds);
// [DTFIM DTINI CPF]
bool BaixaResponsavelContaBancaria_MSG(ClientDataSet &cds);
// [TIPODOCFINAN]
bool Conciliacao_MSG(ClientDataSet &cds);
// [TIPODOCFINAN CHEQN TIPO_OPER]
bool RegularizacaoMovimentoDiarioContaBancaria_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);

// --- Planning --------------------------------------------------------------------------------
// The tests the whole-month checks of the plan movements apply to each movement row of their
// own query (the dataset standing on that row; LINHA is its record number), with the columns
// of the MovimentoIndicador, MovimentoPrograma and MovimentoAcao layouts:
// [TIPOINDIC NATURINDIC TCE_PUBLICO IDTipoMovimento JUSTIFICA MEDIDA]
bool MovimentoIndicador_INCONS(ClientDataSet &cds);
// [IDTipoMovimento NOTA FINALISTICO]
bool MovimentoPrograma_MSG(ClientDataSet &cds);
// [MEDIDA NATUREZAACAO TIPOEXEC TIPOACAO IDTIPOMOVIMENTO JUSTIFICA]; the missing justification
// is filed under MovimentoPrograma.
bool MovimentoAcao_MSG(ClientDataSet &cds);
// Per-record checks of the planning layouts.
// [OBJET_MILENIO]
bool IndicadorXObjetivoMilenio_MSG(ClientDataSet &cds);
// [OBJET_MILENIO MEDIDA]
bool MedidaEsperadaObjetivoMilenio_MSG(ClientDataSet &cds);
// [META RECURSO IDTipoMovimento JUSTIFICA]
bool MovimentoAcaoAno_MSG(ClientDataSet &cds);
// [TIPO VANO1 VANO2]
bool RiscosFiscaisLDO_MSG(ClientDataSet &cds);
// `valor`: the waiver of the pass being written (VANO1, VANO2 or VANO3).
bool RenunciaReceitaLDO_MSG(ClientDataSet &cds, const Decimal &valor);
// [FONTE]
bool PrevisaoInicialDespesa_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA);
// [TIPORECURSO TIPOCREDITO]
bool AtoAlteracaoOrcamentaria_MSG(ClientDataSet &cds);
bool LeiCreditoAdicional_MSG(ClientDataSet &cds);
// [TIPO_CAT] (tabcatec_sub)
bool PlanoDespOrcamentaria_MSG(ClientDataSet &cds);
// [TIPO]: the RECTAB row of the code (the writer reads it on CdsAux4).
bool PlanoRecOrcamentaria_MSG(ClientDataSet &cds);
// [TOTAL OPER]
bool ConsolidacaoLOA_MSG(ClientDataSet &cds);
// [TIPO_TCE]
bool PrevisaoAtualizadaReceita_MSG(ClientDataSet &cds);
// [TIPOCREDITO TIPOEXCLU DECRETO]; looks the decree's act up in CdsLeiAto.
bool ExclusaoCreditoAdicional_MSG(ClientDataSet &cds);
// [FONTE]
bool ProgramacaoFinanceira_MSG(ClientDataSet &cds);

// --- Procurement, contracts, public works, assets and vehicles -------------------------------
// [FICHA]
bool LicitacaoXFuncionalProgramatica_MSG(ClientDataSet &cds);
// [NUM_PROCESSO CLASSIF_OBJETO REGIME_EXEC MODALI NATUREZA DTEDITAL DTABERTURA]
bool Licitacao_MSG(ClientDataSet &cds);
// [DTREAL TIPODOC_PARECER DOC_PARECER SITUACAO MOTIVO]
bool SituacaoLicitacao_MSG(ClientDataSet &cds);
// [MEDIDA]
bool MapaEditalLicitacao_MSG(ClientDataSet &cds);
// [TIPODOC CNPJCREDOR DTPUB]
bool PublicacaoEditalLicitacao_MSG(ClientDataSet &cds);
// [DTPUB]
bool PublicacaoEditalLicitacaoMural_MSG(ClientDataSet &cds);
// [CARGOSOCIO TIPOREGISTRO DT_JUNTACOMER NUMREGISTRO]; LINHA is the record number of the
// data module's CdsAux, not of `cds`.
bool QuadroSocietario_MSG(ClientDataSet &cds);
// [CONTRATONUM REGEXE]. The writer runs it for contracts after 2012 only.
bool Contrato_MSG(ClientDataSet &cds);
// [DOC_RESP]
bool AditivoContrato_MSG(ClientDataSet &cds);
// [TIPODOC_RESP DOC_RESP]; looks the part up in the persons registry (CdsPessoa).
bool ParteContrato_MSG(ClientDataSet &cds);
// [CDORGAOOFICIAL]
bool PublicacaoContrato_MSG(ClientDataSet &cds);
bool PublicacaoAditivoContrato_MSG(ClientDataSet &cds);
// [CPFRESP]
bool Acompanhamento_MSG(ClientDataSet &cds);
// [TIPOACOMP]
bool Medicao_MSG(ClientDataSet &cds);
// [INTERVENCAO_ANT ANOINI]
bool AssociacaoIntervencaoAnterior_MSG(ClientDataSet &cds);
// [NOME OBJETO DIMENSAO UNID PRAZO VALOR REGIME TIPOOBRA DATA]
bool Intervencao_MSG(ClientDataSet &cds);
// [TIPODOC CNPJCREDOR]
bool PropriedadeBemTerceiro_MSG(ClientDataSet &cds);
bool ImovelXMatricula_MSG(ClientDataSet &cds);
// [MOTIVO]
bool BaixaPropriedadeBemTerceiro_MSG(ClientDataSet &cds);
// [CPF]
bool LocalizacaoBemMovel_MSG(ClientDataSet &cds);
// [TIPO_NATUR TIPO_DETALHE TIPO_UTIL], with `categoria`, the asset category the writer computed
// for the record, against the court's grouping table in CdsAgrupamentoBem_XML (which the
// writer loads; when it is not open, no combination is found).
bool Bem_MSG(ClientDataSet &cds, const QString &categoria);
// [fipe_codmodelo RENAVAM codigo_bem_par]
bool VeiculoEquipamento_MSG(ClientDataSet &cds);
// [codigo_bem_par]
bool HodometroHorimetro_MSG(ClientDataSet &cds);

// --- Daily generator -------------------------------------------------------------------------
// [TIPODOC CNPJCREDOR]; looks the creditor up in the persons registry (CdsPessoa).
bool DetalheEmpenho_MSG(ClientDataSet &cds);
// [PODER ORGAO UNIDADE]; looks the authorizer up in CdsTabAutorizador. `arquivo`: the layout
// whose record is checked (ARQUIVO of the entry).
bool AutorizadorDespesa_MSG(ClientDataSet &cds, const QString &arquivo);

} // namespace TMSG
