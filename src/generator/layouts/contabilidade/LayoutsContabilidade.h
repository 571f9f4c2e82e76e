#pragma once
// The writers of the accounting layouts (subject "Contábil") that the monthly run calls before
// the debts and agreements: the chart of accounts and the monthly movement, the opening
// balances, the journal, the revenue realized by source, the earlier-year commitments inscribed
// at the opening, and the cycle after the commitment (procurement, reversal, liquidation with
// its documents and items, their reversals, payments and payment reversals).
//
// The sequence fields they write come from the chronological numbering of the month (the PR_
// tables and the ..._ORDCRONOL columns): the writers only read them.
class GeradorArquivos;

// Chart, monthly movement, opening balances (PlanoSaldos.cpp).
void PlanoContabil(GeradorArquivos &g);
void MovimentoContabilMensal2014(GeradorArquivos &g);
void SaldoExercicioAnteriorContaDeposito(GeradorArquivos &g);
void SaldoExercicioAnteriorRealizavel(GeradorArquivos &g);
// The journal (Diario.cpp).
void DiarioContabilidade2014(GeradorArquivos &g);
// Revenue realized in the month by source, and its reversals (Receitas.cpp).
void RealizacaoMensalReceitaFonte(GeradorArquivos &g);
void EstornoRealizacaoMensalReceitaFonte(GeradorArquivos &g);
// Commitments: inscribed at the opening, by procurement, reversed (Empenhos.cpp).
void InscricaoRAP(GeradorArquivos &g);
void EmpenhoXLicitacao(GeradorArquivos &g);
void EstornoEmpenho(GeradorArquivos &g);
// Liquidations, their fiscal documents and items, and the reversals of each (Liquidacoes.cpp).
void Liquidacao(GeradorArquivos &g);
void DocumentoFiscalLiquidacao(GeradorArquivos &g);
void LiquidacaoQuantitativaEmpenho(GeradorArquivos &g);
void EstornoLiquidacao(GeradorArquivos &g);
void EstornoDocumentoFiscalLiquidacao(GeradorArquivos &g);
void EstornoLiquidacaoQuantitativaEmpenho(GeradorArquivos &g);
// Payments and their reversals (Pagamentos.cpp).
void Pagamento(GeradorArquivos &g);
void EstornoPagamento(GeradorArquivos &g);
