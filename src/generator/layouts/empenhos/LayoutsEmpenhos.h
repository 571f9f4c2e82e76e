#pragma once
// The writers of the commitment layouts (subject "Contábil"): the commitments issued in the
// period and the details of each. The period is the run's: the month of a monthly run, the
// date range of a daily run (SelecaoPeriodo.h), always within the fiscal year.
class GeradorArquivos;

// Empenho: one line per commitment (year and number) with the sum of its values in the period.
void Empenho(GeradorArquivos &g);
// DetalheEmpenho: one line per commitment row of the period (sheet, date and every derived
// column), with the budget classification, the creditor and the expense authoriser.
void Empenho_Detalhe(GeradorArquivos &g);
