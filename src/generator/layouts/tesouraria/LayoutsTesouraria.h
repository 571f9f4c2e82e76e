#pragma once
// The writers of the treasury layouts (subject "Tesouraria") and of the revenue collection
// layouts (subject "Tributário"), in the order GERA_TESOURARIA and GERA_TRIBUTARIO run them.
// The movement layouts read the month's rows that the chronological update numbered.
class GeradorArquivos;

// The entity's bank accounts, their treasurers and the creditors' bank accounts.
void ContaBancaria(GeradorArquivos &g);
void ContaBancariaCredor(GeradorArquivos &g);
void DesativacaoContaBancaria(GeradorArquivos &g);
void ReversaoDesativacaoContaBancaria(GeradorArquivos &g);
void ResponsavelContaBancaria(GeradorArquivos &g);
void BaixaResponsavelContaBancaria(GeradorArquivos &g);

// Balances: the opening ones (opening package only) and the month-end bank statements.
void SaldoAnteriorContaBancaria(GeradorArquivos &g);
void SaldoAnteriorCaixa(GeradorArquivos &g);
void SaldoMensalExtratoBancario(GeradorArquivos &g);

// The daily movements of cash and bank accounts, their reversals and the monthly bank totals.
void MovimentoDiarioCaixa(GeradorArquivos &g);
void MovimentoDiarioContaBancaria(GeradorArquivos &g);
void MovimentoMensalContaBancaria(GeradorArquivos &g);
void EstornoMovimentoDiarioContaBancaria(GeradorArquivos &g);
void EstornoMovimentoDiarioCaixa(GeradorArquivos &g);

// Compensation, reconciliation and the documents of the bank movements.
void CompensacaoMovimento(GeradorArquivos &g);
void ConciliacaoBancaria2014(GeradorArquivos &g);
void RegularizacaoMovimentoDiarioContaBancaria(GeradorArquivos &g);

// Revenue collection (subject "Tributário").
void DiarioArrecadacao(GeradorArquivos &g);
void EstornoDiarioArrecadacao(GeradorArquivos &g);
