#include "data/format/DecimalBR.h"

#include "data/format/Texto.h"

namespace {

// The parts of a number as written: its integer and fraction digits, exponent and sign.
struct NumeroEscrito {
    QStringView inteiros;
    QStringView fracao;
    qint64 expoente = 0;
    bool negativo = false;
};

QStringView lerDigitos(QStringView t, qsizetype &i)
{
    const qsizetype inicio = i;
    while (i < t.size() && ehDigito(t[i]))
        ++i;
    return t.sliced(inicio, i - inicio);
}

bool lerSinal(QStringView t, qsizetype &i)
{
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        return t[i++] == u'-';
    return false;
}

// "E-3", "e12": an exponent far beyond any amount is clamped, which keeps the arithmetic
// below in range and still overflows (or vanishes) as it should.
std::optional<qint64> lerExpoente(QStringView t, qsizetype &i)
{
    const bool negativo = lerSinal(t, i);
    const QStringView digitos = lerDigitos(t, i);
    if (digitos.isEmpty())
        return std::nullopt;
    qint64 e = 0;
    for (QChar c : digitos)
        e = qMin<qint64>(e * 10 + (c.unicode() - u'0'), 100000);
    return negativo ? -e : e;
}

std::optional<NumeroEscrito> separar(QStringView t)
{
    NumeroEscrito n;
    qsizetype i = 0;
    n.negativo = lerSinal(t, i);
    n.inteiros = lerDigitos(t, i);
    if (i < t.size() && t[i] == u',') {
        ++i;
        n.fracao = lerDigitos(t, i);
    }
    if (n.inteiros.isEmpty() && n.fracao.isEmpty())
        return std::nullopt;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        const auto e = lerExpoente(t, ++i);
        if (!e)
            return std::nullopt;
        n.expoente = *e;
    }
    if (i != t.size())
        return std::nullopt;
    return n;
}

bool acumular(qint64 &total, int digito)
{
    return !__builtin_mul_overflow(total, 10, &total) && !__builtin_add_overflow(total, digito, &total);
}

// The digits of the number scaled by 10^casas: every digit whose place is at least
// 10^-casas enters the integer, the next one decides the rounding.
std::optional<qint64> escalar(const NumeroEscrito &n, int casas)
{
    const qsizetype nInteiros = n.inteiros.size();
    const qint64 total = nInteiros + n.fracao.size();
    auto digito = [&](qint64 k) {
        const QChar c = k < nInteiros ? n.inteiros[k] : n.fracao[k - nInteiros];
        return int(c.unicode() - u'0');
    };
    const qint64 guardados = nInteiros + n.expoente + casas;
    qint64 valor = 0;
    for (qint64 k = 0; k < qMin(total, guardados); ++k)
        if (!acumular(valor, digito(k)))
            return std::nullopt;
    for (qint64 k = total; k < guardados && valor != 0; ++k)
        if (!acumular(valor, 0))
            return std::nullopt;
    // Rounding: an exact half (and anything above it) goes away from zero, 0,005 -> 0,01 and
    // -0,005 -> -0,01, as a person rounds money; only the first dropped digit matters for that.
    const bool arredondaParaCima = guardados >= 0 && guardados < total && digito(guardados) >= 5;
    if (arredondaParaCima && __builtin_add_overflow(valor, 1, &valor))
        return std::nullopt;
    return n.negativo ? -valor : valor;
}

} // namespace

std::optional<qint64> lerDecimalBR(QStringView texto, int casas)
{
    const auto numero = separar(aparar(texto));
    if (!numero)
        return std::nullopt;
    return escalar(*numero, casas);
}
