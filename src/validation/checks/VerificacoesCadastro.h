#pragma once
// Whole-registry checks of the registries: the acts the court expects every year and the
// expense authorizer of every budget unit. Each answers whether it logged an entry.
#include <QString>

namespace TMSG {

// In the laws and acts registry (CdsLeiAto): an act of the remuneration of political agents
// (scope 59, not excluded) when the year is 2013, an act of the financial programming (scope
// 7) and one of the asset receiving commission (scope 16). Shows no wait window.
bool LeiAto_MSG(const QString &ano);
// Rule 5117: each budget unit of an allocation or a plan action (power other than '99')
// without an expense authorizer in TABAUTORIZADOR.
bool CadastroSecretario_MSG();

} // namespace TMSG
