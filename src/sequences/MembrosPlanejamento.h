#pragma once
// The plan's movements and the fuel consumption described as data. The three plan members
// number nothing: each rebuilds the movements of indicators, programs and actions collected in
// the month (SEQ_ORDCRO = the month) from the plan and the laws that altered it; new movements
// are collected in January (new actions also in their month of dispatch), inclusions and
// alterations in the month of the altering law. The fuel member numbers the month's fuel per
// asset and fuel, continuing from month to month.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesPlanejamento();
