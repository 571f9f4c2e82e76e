#pragma once
// The revenue collection diary and its reversals described as data, numbered from the
// receipts (RECEIT) on the entity's revenue lines.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesArrecadacao();
