#pragma once
// Planning actions not correlated with the budget (their program is in the plan but not in the
// directives law, and they have no other law): new actions of the plan in January, actions
// included by a later law and alterations of actions in the month of that law. Numbered
// together in date order; an alteration's number goes to its own row. Starts in January and
// keeps no store of last numbers; no year filter, since the plan spans several years.
#include "sequences/ExecucaoSequencias.h"

Numeracao ATUALIZA_ACAO_ORDCRON_NCORR(ExecucaoSequencias &execucao);
