#pragma once
// Whole-month checks of the budget: the budget law, the revenue and expense forecasts, the
// budget changes and the financial schedule against the journal, the act of the financial
// programming instrument, and the relation of application codes to the court's sources. Each
// shows the wait window while it runs and answers whether it logged an entry (the act look-up
// answers the act's court code instead).
#include <QString>

namespace TMSG {

// Rule 5144: the revenue of the budget law against 5.2.1.1 in January (ARQUIVO "ConsolidacaoLOA").
bool ConsolidacaoLOA_MSG(const QString &entidade);
// Rules 5149 and 5150: the initial revenue forecast and its deductions against 5.2.1.1.1 and
// 5.2.1.1.2 in January.
bool PrevisaoInicialReceita_MSG(const QString &entidade);
// Rules 5152 and 5153: the revenue re-estimates of the year against 5.2.1.2.1.01 and .02.
bool PrevisaoAtualizadaReceita_MSG(const QString &entidade);
// Rule 5154: the initial appropriations against 5.2.2.1.1.01 over the year.
bool PrevisaoInicialDespesa_MSG(const QString &entidade);
// Rules 5160 to 5162: the supplementary, special and extraordinary credits of the month's
// decrees against 5.2.2.1.2.01 to .03.
bool AlteracaoOrcamentaria_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rules 5163 and 5166: the revenue schedule and the expense disbursement schedule against
// 7.2.2.1.1.01 and 7.2.3.1.1.01 in the month.
bool ProgramacaoFinanceira_MSG(const QString &entidade, const QString &mes);
// The court code of the year's act of the financial programming instrument (other laws,
// scope 55, not excluded); empty, after logging ERRO 271, when there is none.
QString ProgramacaoFinanceira_MSG271(const QString &ano);
// Application codes without a court source, or whose court source is not in the court's
// source registry: one entry per code (ARQUIVO "FonteReceita").
bool FonteReceita_MSG();

} // namespace TMSG
