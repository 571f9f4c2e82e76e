/*
 * Turns the run's month and exercise texts into numbers and appends each member's query to the SQL
 * page under its name.
 */
#include "sequences/ExecucaoSequencias.h"

#include "data/firebird/Valor.h"

namespace {

int comoInteiro(const QString &texto) { return int(Valor(texto).convertido(TipoCampo::Inteiro).comoInteiro()); }

} // namespace

int ExecucaoSequencias::mes() const { return comoInteiro(MES1); }

int ExecucaoSequencias::ano() const { return comoInteiro(MEXER); }

void ExecucaoSequencias::SQL_MEMO(const QString &sql, const QString &nome, const QString &nota)
{
    memoSql += QStringLiteral("\n--############ (") + nome + QStringLiteral(") ############\n\n");
    // A note of only spaces adds no paragraph.
    if (!nota.trimmed().isEmpty())
        memoSql += nota + QStringLiteral("\n\n");
    memoSql += sql + QStringLiteral("\n");
}
