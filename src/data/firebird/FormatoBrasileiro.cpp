/*
 * Writes and reads the Brazilian text forms of dates, times and doubles by hand, whatever the
 * system locale, and builds the UTC QDateTime values they use; text is assembled into preallocated
 * QStrings, while readings try a fixed list of formats in order.
 */
#include "data/firebird/FormatoBrasileiro.h"

namespace {

// Writes `valor` as `digitos` decimal digits at `p` (zero-padded).
void escreverDigitos(QChar *p, int valor, int digitos)
{
    // Fills from the right, so 7 with two digits gives "07"; a value with more digits than the
    // width keeps only its lowest ones, e.g. 123 in two gives "23".
    for (int i = digitos - 1; i >= 0; --i) {
        p[i] = QChar(u'0' + valor % 10);
        valor /= 10;
    }
}

void escreverData(QChar *p, QDate data)
{
    escreverDigitos(p, data.day(), 2);
    p[2] = u'/';
    escreverDigitos(p + 3, data.month(), 2);
    p[5] = u'/';
    escreverDigitos(p + 6, data.year(), 4);
}

void escreverHora(QChar *p, QTime hora)
{
    escreverDigitos(p, hora.hour(), 2);
    p[2] = u':';
    escreverDigitos(p + 3, hora.minute(), 2);
    p[5] = u':';
    escreverDigitos(p + 6, hora.second(), 2);
}

}  // namespace

QString textoData(QDate data)
{
    if (!data.isValid())
        return {};
    QString r(10, Qt::Uninitialized);
    escreverData(r.data(), data);
    return r;
}

QString textoHora(QTime hora)
{
    if (!hora.isValid())
        return {};
    QString r(8, Qt::Uninitialized);
    escreverHora(r.data(), hora);
    return r;
}

QString textoDataHora(const QDateTime &dataHora)
{
    if (!dataHora.isValid())
        return {};
    const QTime hora = dataHora.time();
    // Midnight counts as a bare date, so a DATE value held in a timestamp reads back as
    // "31/01/2014".
    if (hora.msecsSinceStartOfDay() == 0)
        return textoData(dataHora.date());
    QString r(19, Qt::Uninitialized);
    escreverData(r.data(), dataHora.date());
    // Date in positions 0 to 9, blank at 10, time at 11 to 18.
    r[10] = u' ';
    escreverHora(r.data() + 11, hora);
    return r;
}

QString textoDouble(double valor)
{
    QString r = QString::number(valor, 'g', 15);
    r.replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype e = r.indexOf(QLatin1Char('e'));
    // Trace of "1e-05": expoente is "-05", negativo is true, removing the signs leaves "05", the
    // leading zero goes, giving "1E-5".
    if (e >= 0) {  // "1e+20" -> "1E20", "1e-05" -> "1E-5"
        QString expoente = r.mid(e + 1);
        const bool negativo = expoente.startsWith(QLatin1Char('-'));
        expoente.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
        while (expoente.size() > 1 && expoente.startsWith(QLatin1Char('0')))
            expoente.remove(0, 1);
        r = r.left(e) + QLatin1Char('E') + (negativo ? QStringLiteral("-") : QString()) + expoente;
    }
    return r;
}

QDate lerData(QStringView texto)
{
    texto = texto.trimmed();
    // The first format that parses wins; "d/M/yyyy" also takes "1/2/2014".
    for (const char *formato : {"dd/MM/yyyy", "d/M/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(texto.toString(), QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

QTime lerHora(QStringView texto)
{
    texto = texto.trimmed();
    for (const char *formato : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "HH:mm:ss.zzz"}) {
        const QTime t = QTime::fromString(texto.toString(), QLatin1String(formato));
        if (t.isValid())
            return t;
    }
    return {};
}

QDateTime lerDataHora(QStringView texto)
{
    texto = texto.trimmed();
    const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
    // Split at the first blank: the date before it, the time after; a time that fails to read
    // invalidates the whole value.
    const QDate data = lerData(espaco < 0 ? texto : texto.left(espaco));
    if (!data.isValid())
        return {};
    if (espaco < 0)
        return dataHora(data, QTime(0, 0));
    const QTime hora = lerHora(texto.mid(espaco + 1));
    return hora.isValid() ? dataHora(data, hora) : QDateTime();
}

bool lerDouble(QStringView texto, double &valor)
{
    QString t = texto.trimmed().toString();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

QDateTime dataHora(QDate data, QTime hora)
{
    return QDateTime(data, hora, Qt::UTC);
}
