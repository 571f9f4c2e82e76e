#pragma once
// Whole-month check of the procurement winners.
#include <QString>

namespace TMSG {

// The lots of the classified proposal lines of the month's processes (notice dated in the
// month): each lot number holding a letter or a blank gives one entry. Shows the wait window;
// answers whether it logged an entry (ARQUIVO "VencedorLicitacao").
bool VencedorLicitacao_INCON(const QString &entidade, const QString &mes, const QString &ano);

} // namespace TMSG
