#pragma once
// Pasting values into SQL texts. Every text value pasted into a statement goes through
// sqlTexto, so that no value (a name typed by a user, a code read from a file) can leave
// its literal and change the statement.
#include <QDate>
#include <QString>

// The SQL expression `expressao` (a column, "A.CPF") without ".", "-" and "/": documents (CPF,
// CNPJ, CREA) as the court wants them, digits and letters only.
inline QString semPontuacao(const QString &expressao)
{
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '.', ''), '-', ''), '/', '')").arg(expressao);
}

// 'value' with every single quote doubled: O'Brien -> 'O''Brien'
inline QString sqlTexto(const QString &valor)
{
    QString r = valor;
    r.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

// A date as the statements write it: '07.03.2014'.
inline QString sqlData(const QDate &data)
{
    return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}
