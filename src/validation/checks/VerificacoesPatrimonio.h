#pragma once
// Whole-registry checks of the assets. Each shows the wait window while it runs and answers
// whether it logged an entry.
#include <QString>

namespace TMSG {

// Rules 5075 and 5076: per account of the court's plan, the movements of the entity's assets
// before the fiscal year against the opening entries of the month on the asset accounts and
// on the depreciation accounts (ARQUIVO "SaldoAnteriorBem").
bool SaldoAnteriorBem_INCONS(const QString &entidade, const QString &mes);
// Each asset type used by at least one asset that has no court detail type (ARQUIVO "Bem").
bool Bem_MSGDETALHE();

} // namespace TMSG
