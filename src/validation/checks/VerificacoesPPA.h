#pragma once
// Whole-month checks of the multi-year plan: the plan movements the sequence update collects
// for the month, the plan's action values against the journal, the millennium goals and the
// goals of finalistic programs. Each shows the wait window while it runs and answers whether
// it logged an entry.
#include <QString>

namespace TMSG {

// The month's movements of programs, indicators and actions (PR_MOVIMENTOPROGRAMA,
// PR_MOVIMENTOINDICADOR, PR_MOVIMENTOACAO) are missing: the sequence update was not run.
bool MovimentoPrograma_MSG(const QString &entidade, const QString &mes, const QString &ano);
bool MovimentoIndicador_INCONS(const QString &entidade, const QString &mes, const QString &ano);
bool MovimentoAcao_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rule 5031: the year's values of the actions moved in the month against 5.1.1 (PPA approved).
bool MovimentoAcaoAno_INCONS(const QString &entidade, const QString &mes, const QString &ano);
// Rule 5025: each millennium goal of the court's table that no goal of the plan names.
bool MedidaEsperadaObjetivoMilenio_MSG5025();
// Rule 5015: each finalistic program moved in the month that has no goal.
bool ProgramaXIndicador_MSG_FECHAMENTO(const QString &entidade, const QString &mes, const QString &ano);

} // namespace TMSG
