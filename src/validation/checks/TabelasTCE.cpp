/*
 * Builds the court code tables once, as namespace-level constants, and answers membership by exact
 * text comparison. Single-code tables come from deUmAte, which renders 1..n as decimal text, and
 * pair tables from pares, which renders integer pairs; categoriasObjetos combines both for
 * CATEG_OBJ_TCE. Entries are made by QString::number, so they never carry leading zeros or blanks.
 */
#include "validation/checks/TabelasTCE.h"

namespace {

// "1" to "n" as texts.
QStringList deUmAte(int n)
{
    // For n <= 0 the loop never runs and the list is empty.
    QStringList codigos;
    for (int i = 1; i <= n; ++i)
        codigos << QString::number(i);
    return codigos;
}

QList<TMSG::ParCodigos> pares(std::initializer_list<std::pair<int, int>> lista)
{
    QList<TMSG::ParCodigos> r;
    for (const auto &[a, b] : lista)
        r.append({QString::number(a), QString::number(b)});
    return r;
}

// Category 4 takes the objects 15 to 23 one by one, then 25.
QList<TMSG::ParCodigos> categoriasObjetos()
{
    QList<TMSG::ParCodigos> r = pares({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 24}, {1, 26},
                                       {2, 8}, {2, 9}, {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}});
    // Nine pairs, (4,15) to (4,23), come before (4,25); object 24 pairs with category 1 instead.
    for (int objeto = 15; objeto <= 23; ++objeto)
        r.append({QStringLiteral("4"), QString::number(objeto)});
    r.append(pares({{4, 25}, {999, 99999}}));
    return r;
}

} // namespace

namespace TMSG {

// `<<` appends to the returned list, giving "1".."13" then "999": 14 entries.
const QStringList MEDIDA_TCE = deUmAte(13) << QStringLiteral("999");
const QStringList OBJET_MILENIO_TCE = deUmAte(8);
const QList<ParCodigos> CREDITO_ESCOPO_TCE =
    pares({{1, 3}, {1, 55}, {3, 2}, {3, 9}, {4, 2}, {4, 9}, {5, 2}, {5, 9}});
const QStringList TIPOEXCLU_TCE = deUmAte(12);
const QStringList TIPOSERIE_TCE = deUmAte(11) << QStringLiteral("99");
const QList<ParCodigos> CATEG_OBJ_TCE = categoriasObjetos();

bool pertence(const QStringList &tabela, const QString &codigo)
{
    return tabela.contains(codigo, Qt::CaseSensitive);
}

bool pertence(const QList<ParCodigos> &tabela, const QString &primeiro, const QString &segundo)
{
    // Linear scan; both parts compare as exact, case-sensitive text.
    for (const ParCodigos &par : tabela)
        if (par.primeiro == primeiro && par.segundo == segundo)
            return true;
    return false;
}

} // namespace TMSG
