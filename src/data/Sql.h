#pragma once
// Pasting values into SQL texts. Every text value pasted into a statement goes through
// sqlTexto, so that no value (a name typed by a user, a code read from a file) can leave
// its literal and change the statement.
#include <QString>

// 'value' with every single quote doubled: O'Brien -> 'O''Brien'
inline QString sqlTexto(const QString &valor)
{
    QString r = valor;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}
