#pragma once
// The maintenance grids of the program, each a description run by GradeManutencao and shown by
// TFrmGrade. One file per subject: planning relations, asset relations, treasury documents.
#include "maintenance/grade/DescricaoGrade.h"

// ---- Planning relations (RelacoesPlanejamento.cpp)
const DescricaoGrade &gradeFontes();              // TFrmRelacionarFonte: application codes and court sources
const ConsultaGrade &consultaFontesAssociadas();   // TFrmPR_FontesAssociadas: the court's source table
const DescricaoGrade &gradeUnidadesMedida();      // TFrmRelacMedida
const DescricaoGrade &gradeAcoes();               // TFrmAcao
const DescricaoGrade &gradeMovimentoPrograma();   // TFrmMovimentosPPA, its three choices
const DescricaoGrade &gradeMovimentoIndicador();
const DescricaoGrade &gradeMovimentoAcao();

// ---- Asset relations (RelacoesPatrimonio.cpp)
const DescricaoGrade &gradeTiposBem();            // TFrmRelacionarTipoBens
const DescricaoGrade &gradeAlteraPatrimonio();    // TFrmAlteraPat

// ---- Treasury documents (DocumentosTesouraria.cpp)
const DescricaoGrade &gradeChequesOrdemPagamento();  // TFrmChequeOP
const DescricaoGrade &gradeTransferencias();         // TFrmTransferencia
const DescricaoGrade &gradeReceitasDesconto();       // TFrmReceitas, "Receitas de Descontos de OP"
const DescricaoGrade &gradeReceitasManuais();        // TFrmReceitas, "Receitas Manuais"

// ---- Sent-data control (EnvioDados.cpp): the six tabs of TFrmEnvio
const DescricaoGrade &gradeEnvioPlanoContabil();
const DescricaoGrade &gradeEnvioPlanoReceitas();
const DescricaoGrade &gradeEnvioProjetoAtividade();
const DescricaoGrade &gradeEnvioPlanoDespesa();
const DescricaoGrade &gradeEnvioContaFornecedores();
const DescricaoGrade &gradeEnvioContaCorrente();

// ---- Procurement adjustments (AjustesLicitacoes.cpp)
const DescricaoGrade &gradeLicitacaoEnvioMes();   // TFrmLicitacaoEnvioMes: CADLIC.ENVIOTCE
const DescricaoGrade &gradeLicitacaoItemFicha();  // TFrmLicitacaoItemFicha: CADPROLIC.FICHA
const DescricaoGrade &gradeParecerLicitacao();    // TFrmCorrigirParecerLicitacao: PARECERLIC
const ConsultaGrade &consultaLicitacoes();        // TFrmSelecLicitacao: the pick list of processes

// ---- Payroll per commitment (FolhaEmpenho.cpp)
const DescricaoGrade &gradeFolhaEmpenho();        // TFrmFolhaEmpenho, "Cadastro de Folha x Empenho"

// The "Mês de Referência" list: "TODOS" and the twelve months, compared with a field MES.
FiltroGrade filtroMesReferencia();

// The court's asset detail types (PR_TipoDetalhamentoBem.XML in TABDEF) by code, read again by
// carregarTabelasBens(); empty when the file is missing.
const QMap<int, QString> &tiposDetalhamentoBem();
// Reads the court's asset tables from TABDEF; tells the user when the detail types are missing.
void carregarTabelasBens();
// The lowest and highest detail code the court allows for an asset's nature and category
// (empty texts when it allows none).
QPair<QString, QString> faixaDetalhamento(const QString &natureza, const QString &categoria);
