/*
 * Implements exact decimals as a 64-bit unit count plus a scale from 0 to 18, doing intermediate
 * work in 128-bit integers. reescalar brings operands to a common scale before adding or
 * comparing: it multiplies going up and divides with half-away-from-zero rounding going down.
 * Products add their scales and round back to 18 places when they exceed it. Results return to 64
 * bits through paraInt64, which throws Erro when they do not fit. Text output goes through
 * separarDigitos, which pads the digit string and splits it at the scale.
 */
#include "data/firebird/Decimal.h"

#include "core/Erro.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Largo = __int128;  // room for intermediate results of two 64-bit operands

constexpr int escalaMaxima = 18;

Largo potenciaDe10(int n)
{
    Largo p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

qint64 paraInt64(Largo v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw Erro(QStringLiteral("Valor decimal fora do intervalo permitido."));
    return static_cast<qint64>(v);
}

// v / 10^n rounded half away from zero.
Largo dividirArredondando(Largo v, int n)
{
    if (n <= 0)
        return v;
    const Largo d = potenciaDe10(n);
    // C++ division truncates towards zero, and the remainder takes v's sign, so the two tests
    // round each sign outward. v = 125, n = 1 gives q 12, r 5, and 10 >= 10, so 13. v = -125 gives
    // q -12, r -5, and -10 <= -10, so -13.
    Largo q = v / d;
    const Largo r = v % d;
    if (r * 2 >= d)
        ++q;
    else if (r * 2 <= -d)
        --q;
    return q;
}

Largo reescalar(const Decimal &d, int escala)
{
    const Largo v = d.unidades();
    // Raising the scale multiplies exactly, while lowering it rounds. {12345, 3} taken to scale 2
    // gives 1234 with remainder 5, so 1235 (12,35).
    return escala >= d.escala() ? v * potenciaDe10(escala - d.escala())
                                : dividirArredondando(v, d.escala() - escala);
}

// The digits of |v| read with `casas` decimal places, split into whole and fraction parts.
void separarDigitos(Largo v, int casas, QString &inteiros, QString &fracao)
{
    const Largo absoluto = v < 0 ? -v : v;
    // An absolute value above the unsigned 64-bit maximum cannot go through QString::number here,
    // so it is refused with Erro.
    if (absoluto > std::numeric_limits<quint64>::max())
        throw Erro(QStringLiteral("Valor decimal fora do intervalo permitido."));
    QString digitos = QString::number(static_cast<quint64>(absoluto));
    // Pads with zeros so there is always at least one whole digit. v = 5 with casas 2 becomes
    // "005", which splits into "0" and "05".
    if (digitos.size() <= casas)
        digitos = QString(casas - digitos.size() + 1, QLatin1Char('0')) + digitos;
    inteiros = digitos.left(digitos.size() - casas);
    fracao = digitos.right(casas);
}

QString agrupar(const QString &inteiros, QChar separadorMilhar)
{
    if (separadorMilhar.isNull())
        return inteiros;
    QString r;
    for (qsizetype i = 0; i < inteiros.size(); ++i) {
        // A separator goes before each digit whose remaining count is a multiple of three. With
        // '.', "1234567" becomes "1.234.567".
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            r += separadorMilhar;
        r += inteiros[i];
    }
    return r;
}

}  // namespace

Decimal::Decimal(qint64 unidades, int escala) : m_unidades(unidades), m_escala(escala)
{
    // Every Decimal built through this constructor therefore has a scale from 0 to 18.
    if (escala < 0 || escala > escalaMaxima)
        throw Erro(QStringLiteral("Escala decimal inválida: %1").arg(escala));
}

Decimal Decimal::deDouble(double valor, int casas)
{
    // std::round rounds halves away from zero. The isfinite test refuses NaN and infinity. The
    // 9.2e18 bound stays below the qint64 limit (about 9.22e18), so the cast that follows cannot
    // overflow.
    const double escalado = std::round(valor * std::pow(10.0, casas));
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18)
        throw Erro(QStringLiteral("Valor decimal fora do intervalo permitido."));
    return Decimal(static_cast<qint64>(escalado), casas);
}

Decimal Decimal::deDouble(double valor)
{
    const double absoluto = std::fabs(valor);
    // Aims at 15 significant digits, clamped to 0..18 places. 1234.5 has 4 whole digits and so
    // gets 11 places before its trailing zeros are dropped. Values below 1 get 15 places, and
    // values of 1e15 or more get none.
    const int digitosInteiros = absoluto < 1 ? 0 : int(std::floor(std::log10(absoluto))) + 1;
    return deDouble(valor, std::clamp(15 - digitosInteiros, 0, escalaMaxima)).normalizado();
}

Decimal Decimal::normalizado() const
{
    qint64 v = m_unidades;
    int casas = m_escala;
    // Strips one trailing zero per pass, so {150, 2} becomes {15, 1}. Zero at any scale ends as
    // {0, 0}.
    while (casas > 0 && v % 10 == 0) {
        v /= 10;
        --casas;
    }
    return Decimal(v, casas);
}

std::optional<Decimal> Decimal::deTexto(QStringView texto)
{
    texto = texto.trimmed();
    bool negativo = false;
    if (!texto.isEmpty() && (texto[0] == QLatin1Char('-') || texto[0] == QLatin1Char('+'))) {
        negativo = texto[0] == QLatin1Char('-');
        texto = texto.mid(1);
    }
    Largo v = 0;
    // escala stays -1 until the first separator. A second separator fails the digit test instead.
    // The cap of 18 digits, leading zeros included, keeps v within 64 bits. "-1234,5" gives v
    // 12345 and escala 1, so {-12345, 1}. A text with no digits, such as "+" or ",", gives
    // nullopt.
    int escala = -1, digitos = 0;
    for (QChar c : texto) {
        if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && escala < 0) {
            escala = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digitos > 18)
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        if (escala >= 0)
            ++escala;
    }
    if (digitos == 0)
        return std::nullopt;
    return Decimal(static_cast<qint64>(negativo ? -v : v), escala < 0 ? 0 : escala);
}

QString Decimal::texto(QChar separadorDecimal) const
{
    // Normalizing first drops trailing places, so {-100, 2} prints as "-1" and {-1, 2} as "-0,01".
    const Decimal n = normalizado();
    const Largo v = n.m_unidades;
    const int casas = n.m_escala;
    QString inteiros, fracao;
    separarDigitos(v, casas, inteiros, fracao);
    QString r = v < 0 ? QStringLiteral("-") + inteiros : inteiros;
    if (casas > 0)
        r += separadorDecimal + fracao;
    return r;
}

QString Decimal::textoFixo(int casas, QChar separadorDecimal, QChar separadorMilhar) const
{
    // Rounds to casas first, then groups only the whole part and puts the sign in front of it.
    // {-123450, 2} with casas 2, ',' and '.' gives "-1.234,50". A value that rounds to zero prints
    // without a sign.
    const Largo v = reescalar(*this, casas);
    QString inteiros, fracao;
    separarDigitos(v, casas, inteiros, fracao);
    QString r = agrupar(inteiros, separadorMilhar);
    if (v < 0)
        r.prepend(QLatin1Char('-'));
    if (casas > 0)
        r += separadorDecimal + fracao;
    return r;
}

Decimal Decimal::comEscala(int casas) const
{
    return Decimal(paraInt64(reescalar(*this, casas)), casas);
}

qint64 Decimal::parteInteira() const
{
    // Division truncates towards zero, so {-15, 1} gives -1.
    return static_cast<qint64>(m_unidades / potenciaDe10(m_escala));
}

double Decimal::paraDouble() const
{
    return static_cast<double>(m_unidades) / static_cast<double>(potenciaDe10(m_escala));
}

Decimal Decimal::operator-() const
{
    // Negation is done in 128 bits, so negating the smallest qint64 reaches paraInt64 and throws
    // Erro instead of overflowing.
    return Decimal(paraInt64(-static_cast<Largo>(m_unidades)), m_escala);
}

Decimal operator+(const Decimal &a, const Decimal &b)
{
    // Both operands go to the larger scale. 1,5 + 0,25 becomes 150 + 25 at scale 2, giving {175,
    // 2}.
    const int escala = std::max(a.escala(), b.escala());
    return Decimal(paraInt64(reescalar(a, escala) + reescalar(b, escala)), escala);
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return a + (-b);
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // The scales add: 0,5 * 0,25 is 5 * 25 at scale 3, giving {125, 3}. Above 18 places the
    // product is rounded back to 18 before the range check.
    Largo v = static_cast<Largo>(a.unidades()) * b.unidades();
    int escala = a.escala() + b.escala();
    if (escala > escalaMaxima) {
        v = dividirArredondando(v, escala - escalaMaxima);
        escala = escalaMaxima;
    }
    return Decimal(paraInt64(v), escala);
}

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    const int escala = std::max(a.escala(), b.escala());
    // Comparing at a common scale makes {150, 2} and {15, 1} equal.
    return reescalar(a, escala) <=> reescalar(b, escala);
}
