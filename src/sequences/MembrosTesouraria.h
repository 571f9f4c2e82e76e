#pragma once
// The treasury table members described as data, numbered from the cash book (ORDCAI): the
// daily movements of the bank and cash accounts and their reversals, and the transfers between
// entities, which copy the daily numbers.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesTesouraria();
