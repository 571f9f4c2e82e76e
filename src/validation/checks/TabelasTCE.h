#pragma once
// The court's standard code tables that the checks test layout fields against. A code belongs
// to a table when it equals one of its entries as text: no trimming and no zero-filling, so
// " 1" and "01" are not "1". A pair belongs when both parts match the same entry.
//
//     if (!TMSG::pertence(TMSG::MEDIDA_TCE, medida)) TMSG::Log(...);
//     if (!TMSG::pertence(TMSG::CATEG_OBJ_TCE, categoria, objeto)) ...
#include <QList>
#include <QString>
#include <QStringList>

namespace TMSG {

struct ParCodigos {
    QString primeiro;
    QString segundo;
};

extern const QStringList MEDIDA_TCE;               // units of measure: "1" to "13" and "999"
extern const QStringList OBJET_MILENIO_TCE;        // millennium goals: "1" to "8"
extern const QList<ParCodigos> CREDITO_ESCOPO_TCE;  // (additional-credit type, law scope)
extern const QStringList TIPOEXCLU_TCE;            // kinds of exclusion: "1" to "12"
extern const QStringList TIPOSERIE_TCE;            // fiscal series types: "1" to "11" and "99"
extern const QList<ParCodigos> CATEG_OBJ_TCE;      // (expense category, expense object)

bool pertence(const QStringList &tabela, const QString &codigo);
bool pertence(const QList<ParCodigos> &tabela, const QString &primeiro, const QString &segundo);

} // namespace TMSG
