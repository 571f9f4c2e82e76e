#pragma once
// What the registry writers share: their subject label.
#include <QString>

namespace cadastros {

inline const QString assunto = QStringLiteral("Cadastros");

} // namespace cadastros
