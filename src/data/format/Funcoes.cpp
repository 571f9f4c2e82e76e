#include "data/format/Funcoes.h"

#include "data/Sql.h"
#include "data/format/Texto.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The replacement of every character from U+0000 to U+00FF (itself when it has none).
using TabelaLatin1 = std::array<char16_t, 256>;

constexpr TabelaLatin1 tabelaSemAcentos()
{
    struct Troca {
        std::u16string_view de;
        char16_t para;
    };
    constexpr Troca trocas[] = {
        {u"*?!@#$%\u00B4`\u00A8^~\"'", u' '},
        {u"&", u'E'},
        {u"\u00E0\u00E2\u00E3\u00E1\u00AA", u'a'},           // à â ã á ª
        {u"\u00EA\u00E9", u'e'},                             // ê é
        {u"\u00ED", u'i'},                                   // í
        {u"\u00F4\u00F5\u00F3\u00BA\u00B0", u'o'},           // ô õ ó º °
        {u"\u00FB\u00FA\u00FC", u'u'},                       // û ú ü
        {u"\u00E7", u'c'},                                   // ç
        {u"\u00C0\u00C2\u00C3\u00C1", u'A'},                 // À Â Ã Á
        {u"\u00CA\u00C9", u'E'},                             // Ê É
        {u"\u00CD", u'I'},                                   // Í
        {u"\u00D4\u00D5\u00D3", u'O'},                       // Ô Õ Ó
        {u"\u00DB\u00DA\u00DC", u'U'},                       // Û Ú Ü
        {u"\u00C7", u'C'},                                   // Ç
    };
    TabelaLatin1 t{};
    for (int i = 0; i < 256; ++i)
        t[i] = char16_t(i);
    for (const Troca &troca : trocas)
        for (char16_t c : troca.de)
            t[c] = troca.para;
    return t;
}

constexpr TabelaLatin1 semAcentos = tabelaSemAcentos();

template <typename Manter>
QString filtrar(const QString &texto, Manter manter)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (manter(c))
            r.append(c);
    return r;
}

bool ehLetraAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Upper case of the letters a to z only, as the search has always done ("joão" -> "JOãO").
QString maiusculasAscii(QStringView texto)
{
    QString r = texto.toString();
    for (QChar &c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

// Rounds the decimal text "-2.675" (digits, at most one point) to `casas` places, halves away
// from zero, carrying into new digits when needed ("9.995" -> "10.00").
std::string arredondarTexto(std::string texto, int casas)
{
    const auto ponto = texto.find('.');
    if (ponto == std::string::npos || texto.size() - ponto - 1 <= size_t(casas))
        return texto;
    const size_t corte = ponto + 1 + casas;
    const bool sobe = texto[corte] >= '5';
    texto.resize(casas == 0 ? ponto : corte);
    for (size_t i = texto.size(); sobe && i-- > 0;) {
        if (texto[i] == '.' || texto[i] == '-')
            continue;
        if (texto[i] != '9') {
            ++texto[i];
            return texto;
        }
        texto[i] = '0';
    }
    if (sobe)
        texto.insert(texto[0] == '-' ? 1 : 0, 1, '1');
    return texto;
}

} // namespace

QString SemAcentos(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (c.unicode() < 256 && semAcentos[c.unicode()] != c.unicode())
            c = QChar(semAcentos[c.unicode()]);
    return r;
}

QString TiraEnter(const QString &texto)
{
    return filtrar(texto, [](QChar c) { return c != u'\r' && c != u'\n'; });
}

QString peganumero(const QString &texto)
{
    return filtrar(texto, ehDigito);
}

QString DEVOLVECOMTRACO(const QString &texto)
{
    QString r = texto;
    return r.replace(u' ', u'_');
}

bool IsCarac(const QString &texto)
{
    const QString semAcento = SemAcentos(texto);
    const QStringView util = aparar(semAcento);
    return std::any_of(util.begin(), util.end(), [](QChar c) { return ehLetraAscii(c) || c == u' '; });
}

QString PESQUISA(const QString &campo, const QString &valor)
{
    QStringList clausulas;
    const auto termos = QStringView(valor).split(u';');
    for (qsizetype i = 0; i < termos.size(); ++i) {
        const QString padrao = (i == 0 ? QString() : QStringLiteral("%")) + maiusculasAscii(aparar(termos[i]))
                               + QLatin1Char('%');
        clausulas << QStringLiteral(" (Upper(%1) like %2)").arg(campo, sqlTexto(padrao));
    }
    return clausulas.join(QStringLiteral(" AND "));
}

bool AnoBiSexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

QString PegaDia(const QString &mes, int ano)
{
    bool ok = false;
    const int numero = aparar(mes).toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("PegaDia"), mes, QStringLiteral("um mês válido"));
    switch (numero) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return QStringLiteral("31");
    case 4: case 6: case 9: case 11:
        return QStringLiteral("30");
    case 2:
        return AnoBiSexto(ano) ? QStringLiteral("29") : QStringLiteral("28");
    default:
        return QString();
    }
}

// The value is written as the shortest decimal text that reads back as the same double
// ("2.675", not its binary neighbour 2.67499999...), that text is rounded, and read back.
// This is what rounding "the number as written" means for a double.
double arredonda(int decimal, double valor)
{
    if (!std::isfinite(valor))
        return valor;
    char texto[400];
    const auto escrito = std::to_chars(texto, std::end(texto), valor, std::chars_format::fixed);
    const std::string arredondado = arredondarTexto(std::string(texto, escrito.ptr), std::max(decimal, 0));
    double r = valor;
    std::from_chars(arredondado.data(), arredondado.data() + arredondado.size(), r);
    return r;
}

QString GetBuildInfo()
{
    return QStringLiteral(VARQUEL_VERSION);
}
