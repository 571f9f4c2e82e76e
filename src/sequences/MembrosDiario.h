#pragma once
// The accounting diary (PR_DIARIOCONTABILIDADE) and the closing sequence of its debit and
// credit entries (CONDIA_TCE.SEQ_SAGRES). The remittance decides which entries are taken and
// under which month they are recorded: the opening of the year as "00" (numbered from 1), the
// months as themselves, the closing of the year as "13" (after December). A monthly diary first
// gives the month's entries their closing numbers: the debit and credit entries of one event on
// one day share one number, and numbers never repeat across months or entities.
#include "sequences/ExecucaoSequencias.h"

Numeracao ATUALIZA_DIARIOCONTABILIDADE(ExecucaoSequencias &execucao);

// The closing numbers of the run's entity and month.
Numeracao ATUALIZA_LANCTO_FECHADO(ExecucaoSequencias &execucao);
