/*
 * Valor stores a kind tag plus one 64-bit payload, a text or a byte array, and converts between
 * kinds when asked. Constructors and deBruto fill the payload. Each comoX accessor switches on the
 * kind and answers straight from m_numero where the kind allows. Otherwise it renders the value
 * with comoTexto, parses that text with the workstation readers, and throws Erro through invalido
 * when the parse fails. convertido picks the accessor that matches a field type and wraps its
 * result back into a Valor, while the date helpers in the anonymous namespace keep encoding and
 * decoding in step.
 */
#include "data/firebird/Valor.h"

#include "core/Erro.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Win1252.h"

#include <bit>
#include <cmath>

namespace {

// Milliseconds in a day: a timestamp's encoding is its Julian day times this, plus the
// milliseconds since midnight.
constexpr qint64 msPorDia = 86400000;

// The message is built from comoTexto, so a NULL shows as empty quotes. Because of [[noreturn]],
// the callers below can end right after calling it with no return statement.
[[noreturn]] void invalido(const Valor &v, const char *tipo)
{
    throw Erro(QStringLiteral("'%1' não é um valor %2 válido").arg(v.comoTexto(), QLatin1String(tipo)));
}

QDate dataDe(qint64 bruto)
{
    return QDate::fromJulianDay(bruto);
}

QTime horaDe(qint64 bruto)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(bruto));
}

QDateTime dataHoraDe(qint64 bruto)
{
    // Splits a timestamp encoding into day and time: with bruto = 3 * 86400000 + 5000, the day is
    // 3 and the time is 5000 ms, that is 00:00:05.
    return dataHora(dataDe(bruto / msPorDia), horaDe(bruto % msPorDia));
}

}  // namespace

// The double's bits are stored unchanged in m_numero and comoDouble bit_casts them back, so no
// precision is lost on the way.
Valor::Valor(double v) : m_tipo(Tipo::Double), m_numero(std::bit_cast<qint64>(v)) {}

Valor::Valor(QDate v)
{
    // When the date is invalid the member defaults stay, so the value is NULL; the time and
    // timestamp constructors below work the same way.
    if (v.isValid())
        *this = deBruto(Tipo::Data, v.toJulianDay());
}

Valor::Valor(QTime v)
{
    if (v.isValid())
        *this = deBruto(Tipo::Hora, v.msecsSinceStartOfDay());
}

Valor::Valor(const QDateTime &v)
{
    if (v.isValid())
        *this = deBruto(Tipo::DataHora, v.date().toJulianDay() * msPorDia + v.time().msecsSinceStartOfDay());
}

// Stores the encoding as given, with no check that it fits tipo; the scale is kept in 8 bits.
Valor Valor::deBruto(Tipo tipo, qint64 bruto, int escala)
{
    Valor v;
    v.m_tipo = tipo;
    v.m_numero = bruto;
    v.m_escala = static_cast<qint8>(escala);
    return v;
}

QString Valor::comoTexto() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return {};
    case Tipo::Inteiro: return QString::number(m_numero);
    case Tipo::Logico: return m_numero ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Double: return textoDouble(comoDouble());
    case Tipo::Decimal: return comoDecimal().texto();
    case Tipo::Texto: return m_texto;
    // Bytes are read as Windows-1252 text.
    case Tipo::Bytes: return decodificarWin1252(m_bytes);
    case Tipo::Data: return textoData(dataDe(m_numero));
    case Tipo::Hora: return textoHora(horaDe(m_numero));
    case Tipo::DataHora: return textoDataHora(dataHoraDe(m_numero));
    }
    return {};
}

qint64 Valor::comoInteiro() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return 0;
    case Tipo::Inteiro:
    case Tipo::Logico: return m_numero;
    case Tipo::Decimal: return comoDecimal().parteInteira();
    // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case Tipo::Double: return static_cast<qint64>(std::llround(comoDouble()));
    default: break;
    }
    // Texts, bytes and dates end up here. The text is trimmed and then parsed, so " 42 " gives 42,
    // while a date's text such as "31/01/2014" throws.
    bool ok = false;
    const qint64 r = comoTexto().trimmed().toLongLong(&ok);
    if (!ok)
        invalido(*this, "inteiro");
    return r;
}

Decimal Valor::comoDecimal() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return {};
    case Tipo::Decimal: return Decimal(m_numero, m_escala);
    case Tipo::Inteiro:
    case Tipo::Logico: return Decimal::deInteiro(m_numero);
    case Tipo::Double: return Decimal::deDouble(comoDouble());
    default: break;
    }
    // Any other kind is parsed from its text. invalido never returns, so no return follows it.
    if (auto d = Decimal::deTexto(comoTexto()))
        return *d;
    invalido(*this, "decimal");
}

double Valor::comoDouble() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return 0;
    case Tipo::Double: return std::bit_cast<double>(m_numero);
    case Tipo::Decimal: return comoDecimal().paraDouble();
    case Tipo::Inteiro:
    case Tipo::Logico: return static_cast<double>(m_numero);
    default: break;
    }
    double d = 0;
    if (!lerDouble(comoTexto(), d))
        invalido(*this, "numérico");
    return d;
}

QDate Valor::comoData() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return {};
    case Tipo::Data: return dataDe(m_numero);
    case Tipo::DataHora: return dataHoraDe(m_numero).date();
    default: break;
    }
    const QDate d = lerData(comoTexto());
    if (!d.isValid())
        invalido(*this, "de data");
    return d;
}

QTime Valor::comoHora() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return {};
    case Tipo::Hora: return horaDe(m_numero);
    case Tipo::DataHora: return dataHoraDe(m_numero).time();
    default: break;
    }
    const QTime t = lerHora(comoTexto());
    if (!t.isValid())
        invalido(*this, "de hora");
    return t;
}

QDateTime Valor::comoDataHora() const
{
    switch (m_tipo) {
    case Tipo::Nulo: return {};
    case Tipo::DataHora: return dataHoraDe(m_numero);
    // A date becomes a timestamp at midnight of that day.
    case Tipo::Data: return dataHora(dataDe(m_numero), QTime(0, 0));
    default: break;
    }
    const QDateTime d = lerDataHora(comoTexto());
    if (!d.isValid())
        invalido(*this, "de data e hora");
    return d;
}

bool Valor::comoLogico() const
{
    if (m_tipo == Tipo::Nulo)
        return false;
    // Other kinds go through comoInteiro. A double 0.4 rounds to 0 and is false, and a date throws
    // there.
    if (m_tipo != Tipo::Texto)
        return comoInteiro() != 0;
    // Only these six spellings are accepted, in any case and with blanks around them, so " s " is
    // true.
    const QString t = m_texto.trimmed().toUpper();
    if (t == QLatin1String("TRUE") || t == QLatin1String("S") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("N") || t == QLatin1String("0"))
        return false;
    invalido(*this, "lógico");
}

QByteArray Valor::comoBytes() const
{
    // A text is encoded to Windows-1252, and characters it cannot hold become "?".
    return m_tipo == Tipo::Bytes ? m_bytes : codificarWin1252(comoTexto());
}

Valor Valor::convertido(TipoCampo tipo, int escala) const
{
    // NULL is returned before the switch, so no accessor below sees it and converting NULL never
    // throws.
    if (ehNulo())
        return {};
    switch (tipo) {
    case TipoCampo::Inteiro:
    // An integer is returned as it is; a boolean becomes the integer 0 or 1.
    case TipoCampo::InteiroLongo: return m_tipo == Tipo::Inteiro ? *this : Valor(comoInteiro());
    case TipoCampo::Decimal: return comoDecimal().comEscala(escala);
    case TipoCampo::Double: return comoDouble();
    case TipoCampo::Texto:
    case TipoCampo::Memo: return m_tipo == Tipo::Texto ? *this : Valor(comoTexto());
    case TipoCampo::Bytes: return comoBytes();
    // Each accessor's result is wrapped back into a Valor by the constructor for its type.
    case TipoCampo::Data: return comoData();
    case TipoCampo::Hora: return comoHora();
    case TipoCampo::DataHora: return comoDataHora();
    case TipoCampo::Logico: return comoLogico();
    }
    return {};
}

bool operator==(const Valor &a, const Valor &b)
{
    // Different kinds are never equal, so the integer 1 differs from the boolean true and from the
    // decimal 1.
    if (a.m_tipo != b.m_tipo)
        return false;
    switch (a.m_tipo) {
    case Valor::Tipo::Nulo: return true;
    // Decimals compare through Decimal values built from units and scale, not through m_numero
    // alone, which would ignore the scale.
    case Valor::Tipo::Decimal: return a.comoDecimal() == b.comoDecimal();
    // Doubles compare as doubles, not as stored bits, so 0.0 equals -0.0 and a NaN equals nothing.
    case Valor::Tipo::Double: return a.comoDouble() == b.comoDouble();
    case Valor::Tipo::Texto: return a.m_texto == b.m_texto;
    case Valor::Tipo::Bytes: return a.m_bytes == b.m_bytes;
    // Integers, booleans, dates, times and timestamps compare by their 64-bit encoding.
    default: return a.m_numero == b.m_numero;
    }
}
