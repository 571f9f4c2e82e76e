#pragma once
// Court code tables that only the per-record checks use, beside the six of TabelasTCE.h. As
// there, a code belongs to a table when it equals one of its entries as text.
//
// The indicator combinations and the update kinds are the court's own lists as the checks
// quote them; the other tables hold the codes of the court's standard tables named in the
// messages (TipoPublicoAlvo, NaturezaAcao, TipoExecucaoAcao, TipoAcao, RiscoFiscal,
// TipoRecursoCreditoAdicional, TipoCreditoAdicional) and are kept here, as data, so that a
// change of the court's tables is a change of one line.
#include <QStringList>

namespace TMSG {

extern const QStringList TIPO_NATUREZA_INDICADOR_TCE;  // type and nature joined: "1E" ... "999O"
extern const QStringList PUBLICO_ALVO_TCE;             // target publics
extern const QStringList NATUREZA_ACAO_TCE;            // 1 project, 2 activity, 3 special operation
extern const QStringList TIPO_EXECUCAO_ACAO_TCE;       // 1 direct, 2 decentralized, 3 delegated
extern const QStringList TIPO_ACAO_TCE;                // 1 budgetary, 2 not budgetary
extern const QStringList RISCO_FISCAL_TCE;             // kinds of fiscal risk
extern const QStringList TIPO_RECURSO_CREDITO_TCE;     // resources of an additional credit
extern const QStringList TIPO_CREDITO_ADICIONAL_TCE;   // kinds of additional credit
extern const QStringList TIPO_ATUALIZACAO_TCE;         // revenue forecast updates: 1 to 4

} // namespace TMSG
