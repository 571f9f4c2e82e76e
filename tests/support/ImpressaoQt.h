#pragma once
// Lets GoogleTest print Qt texts readably in failure messages.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QStringList &lista, std::ostream *os)
{
    *os << '[';
    for (qsizetype i = 0; i < lista.size(); ++i)
        *os << (i ? ", " : "") << '"' << lista[i].toStdString() << '"';
    *os << ']';
}
// Bytes of a layout file: printable characters as they are, the rest (CR, LF, accents)
// percent-encoded, so a wrong line shows where it differs.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" |/-:.,()").toStdString() << '"';
}
