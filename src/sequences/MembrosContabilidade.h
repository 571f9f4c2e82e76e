#pragma once
// The accounting table members described as data: the quantitative liquidation and its
// reversal, the payments and their reversals, the write-off of funded debt and its reversal,
// and the reversal of liquidation fiscal documents. The layouts of the accounting groups read
// their tables instead of the product's own data.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesContabilidade();
