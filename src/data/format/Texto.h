#pragma once
// Small text helpers shared by the field formatting functions.
//
// "Blank" here is every character up to the space (control characters included), the way the
// program has always trimmed field values; QString::trimmed() follows Unicode spaces instead.
#include <QStringView>

inline constexpr bool ehBranco(QChar c) noexcept { return c.unicode() <= u' '; }

// The text without blanks at either end.
inline QStringView aparar(QStringView v) noexcept
{
    qsizetype inicio = 0;
    qsizetype fim = v.size();
    while (inicio < fim && ehBranco(v[inicio]))
        ++inicio;
    while (fim > inicio && ehBranco(v[fim - 1]))
        --fim;
    return v.sliced(inicio, fim - inicio);
}

// The first `n` characters of the text (none when n <= 0, all when it is shorter).
inline QStringView esquerda(QStringView v, qsizetype n) noexcept
{
    return n <= 0 ? QStringView() : v.first(qMin(n, v.size()));
}

inline constexpr bool ehDigito(QChar c) noexcept { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
