#pragma once
// The writers of the public works layouts (subject "Obras Públicas"), in the order GERA_OBRAS
// runs them. A work goes to the court under its sequence code (CADOBRA.SEQ_ORDCRO, kept by the
// chronological update) and its year.
class GeradorArquivos;

// The works registered in the month and what they are tied to.
void EmpenhoXIntervencao(GeradorArquivos &g);
void Intervencao(GeradorArquivos &g);
void IntervencaoXBem(GeradorArquivos &g);
void AcaoXIntervencao(GeradorArquivos &g);

// The works of earlier years, in the opening package only (the second renumbers them first).
void AssociacaoLocalidadeAnterior(GeradorArquivos &g);
void AssociacaoIntervencaoAnterior(GeradorArquivos &g);

// Technical responsibility and budget sheets.
void ResponsabilidadeTecnica(GeradorArquivos &g);
void PlanilhaOrcamento(GeradorArquivos &g);
void PlanilhaExecucaoIndiretaContrato(GeradorArquivos &g);

// Follow-up: measurements, paralysations and their acts.
void Acompanhamento(GeradorArquivos &g);
void Medicao(GeradorArquivos &g);
void Paralisacao(GeradorArquivos &g);
void DocumentoAcompanhamento(GeradorArquivos &g);

// Always sent empty.
void MatriculaINSS(GeradorArquivos &g);
void CancelamentoMatriculaINSS(GeradorArquivos &g);
void CNDObra(GeradorArquivos &g);
void PlanilhaExecucaoIndiretaAditivo(GeradorArquivos &g);
void ExecucaoIndiretaContrato(GeradorArquivos &g);
void ExecucaoIndiretaAditivo(GeradorArquivos &g);
