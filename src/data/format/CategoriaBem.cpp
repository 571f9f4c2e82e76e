// The court's asset category of an account of its plan (Retorna_TipoCategoriaBem).
#include "data/format/Funcoes.h"

#include <QHash>

namespace {

// One row of the table: conta is the full account code, compared as text against what the caller
// passes.
struct ContaCategoria {
    const char *conta;
    int categoria;
};

// 55 accounts. Categories 31, 32 and 37 have no account of their own (37 comes from the
// detail type below).
constexpr ContaCategoria contasCategorias[] = {
    {"1231105050000000000", 1},  {"1231101010000000000", 2},  {"1231101020000000000", 3},
    {"1231101030000000000", 4},  {"1231101040000000000", 5},  {"1231103010000000000", 6},
    {"1231109000000000000", 7},  {"1231104020000000000", 8},  {"1231104030000000000", 9},
    {"1231105060000000000", 10}, {"1231101190000000000", 11}, {"1231101050000000000", 12},
    {"1231104040000000000", 13}, {"1231101060000000000", 14}, {"1231101070000000000", 15},
    {"1231101080000000000", 16}, {"1231104050000000000", 17}, {"1231101990000000000", 18},
    {"1231102010000000000", 19}, {"1231103020000000000", 20}, {"1231101090000000000", 21},
    {"1231101210000000000", 22}, {"1231101200000000000", 23}, {"1231103030000000000", 24},
    {"1231104060000000000", 25}, {"1231110000000000000", 26}, {"1231105010000000000", 27},
    {"1231105020000000000", 28}, {"1231199990000000000", 29}, {"1231105030000000000", 30},
    {"1231101150000000000", 33}, {"1231101120000000000", 34}, {"1231101160000000000", 35},
    {"1231101130000000000", 36}, {"1231101170000000000", 38},
    {"1231104010000000000", 39}, {"1231101220000000000", 39}, {"1231104990000000000", 39},
    {"1232101030000000000", 40}, {"1232104030000000000", 40},
    {"1232101010000000000", 41}, {"1232104010000000000", 41},
    {"1241100000000000000", 42},
    {"1242101000000000000", 43}, {"1242103000000000000", 43}, {"1242104000000000000", 43},
    {"1242199000000000000", 43},
    {"1232105020000000000", 44}, {"1232105010000000000", 45}, {"1232105040000000000", 46},
    {"1232105990000000000", 47},
    {"1232101130000000000", 48}, {"1232104130000000000", 48},
    {"1232101990000000000", 49}, {"1232104990000000000", 50},
};
// Keeps the row count in step with the comment above, so adding or removing a row must update
// both.
static_assert(std::size(contasCategorias) == 55);

// Built on first use and kept for the life of the program.
const QHash<QString, int> &categorias()
{
    // A function-local static is initialized once, on the first call, and C++ makes that
    // initialization thread-safe. The lambda converts each code to QString once, so lookups need
    // no conversion.
    static const QHash<QString, int> tabela = [] {
        QHash<QString, int> t;
        for (const auto &c : contasCategorias)
            t.insert(QString::fromLatin1(c.conta), c.categoria);
        return t;
    }();
    return tabela;
}

// Two detail types move an asset to another category than its account's.
struct Excecao {
    const char *conta;
    int tipo;
    int categoria;
};
// An entry applies only when both the account and the detail type match; otherwise the account's
// own category stands.
constexpr Excecao excecoes[] = {
    {"1231199990000000000", 636, 39},
    {"1231101190000000000", 634, 37},
};

} // namespace

// Returns the category as decimal text, or an empty string for an account outside the table. For
// account 1231101190000000000, tipo 634 gives "37" and any other tipo gives "11".
QString Retorna_TipoCategoriaBem(const QString &conta, int tipo)
{
    const auto encontrada = categorias().constFind(conta);
    // An unknown account returns empty before the exceptions are checked, so an exception only
    // changes accounts that are in the table.
    if (encontrada == categorias().constEnd())
        return QString();
    for (const Excecao &e : excecoes)
        if (tipo == e.tipo && conta == QLatin1String(e.conta))
            return QString::number(e.categoria);
    return QString::number(*encontrada);
}
