#pragma once
// Two preparations that layout writers call before their query, each with the wait window
// "Aguarde: Atualizando sequência de dados.":
//
// PREENCHE_SEQCONTACREDOR (before ContaBancariaCredor): creditors' bank accounts without a
// court sequence get the next numbers after the highest one, in the order creditor, bank,
// agency, account.
//
// ATUALIZA_PT_CADPAT (before Bem): every asset without a court code (SEQ_TCE) gets the code the
// same asset had last year (the previous year's CODIGO_PAT of the same group and plate), or
// group + "-" + plate when last year has none; all changes are applied in one batch.
void PREENCHE_SEQCONTACREDOR();
void ATUALIZA_PT_CADPAT();
