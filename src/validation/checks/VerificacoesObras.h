#pragma once
// Whole-month check of the public works' technical responsibility.
#include <QString>

namespace TMSG {

// Works registered in the month: rule 5388 for a construction (intervention type 1) without
// an inspector, and each inspector without CPF or without CREA. Shows the wait window;
// answers whether it logged an entry (ARQUIVO "ResponsabilidadeTecnica").
bool ResponsabilidadeTecnica_MSG(const QString &entidade, const QString &mes, const QString &ano);

} // namespace TMSG
