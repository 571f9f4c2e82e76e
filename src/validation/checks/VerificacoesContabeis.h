#pragma once
// Whole-month checks of the accounting subject: the commitment cycle against the journal, the
// earlier-year commitments inscribed in the month, and the sequence numbers of agreements.
// Each takes the entity's court code, the month as its quoted literal ("'03'") and the fiscal
// year, shows the wait window while it runs, logs what it finds and answers whether it logged.
#include <QString>

namespace TMSG {

// Rule 5174: commitments of the month against account 6.2.2.1.3.01 (ARQUIVO "Empenho").
bool Empenho_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rules 5179 and 5180: liquidations against 6.2.2.1.3.03 and 6.3.1.3; rule 5181: each
// liquidation against its fiscal documents (ARQUIVO "Empenho").
bool Liquidacao_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rule 5182: each liquidation reversal against its fiscal documents (ARQUIVO "Empenho").
bool EstornoLiquidacao_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rules 5197 and 5198: payments against 6.2.2.1.3.04, 6.3.1.4 and 6.3.2.2 (ARQUIVO "Pagamento").
bool Pagamento_MSG(const QString &entidade, const QString &mes, const QString &ano);
// Rules 5107 and 5108: earlier-year commitments inscribed in the month against 5.3.1 and 5.3.2.
bool MovimentoContabilMensal_INCONS(const QString &entidade, const QString &mes, const QString &ano);
// An agreement of the month without its sequence number (neither SEQ_ORDCRO nor PR_CODSIT):
// the sequence update was not run for the month. One entry.
bool Convenio_INCONS(const QString &entidade, const QString &mes, const QString &ano);

} // namespace TMSG
