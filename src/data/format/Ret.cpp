#include "data/format/Ret.h"

#include "data/format/DecimalBR.h"
#include "data/format/Texto.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <string_view>

// Ret is called for every field of every line of every layout file, so it works on the
// UTF-16 data of the value and builds its result with a single allocation (none at all when
// the result is the value itself, which QString then shares).

namespace {

struct CodigoTipo {
    std::string_view codigo;
    TipoRet tipo;
};

constexpr CodigoTipo codigos[] = {
    {"S", TipoRet::S},
    {"N", TipoRet::N},
    {"NDIR", TipoRet::NDIR},
    {"V", TipoRet::V},
    {"Q", TipoRet::Q},
    {"Q_1", TipoRet::Q_1},
    {"D", TipoRet::D},
    {"DTRACO", TipoRet::DTRACO},
    {"DSBarra", TipoRet::DSBarra},
    {"CPFSemPontos", TipoRet::CPFSemPontos},
};

char16_t unidade(QChar c) { return c.unicode(); }
char16_t unidade(QLatin1Char c) { return c.unicode(); }
char16_t unidade(char c) { return static_cast<unsigned char>(c); }

QString nomeTipo(TipoRet tipo)
{
    for (const auto &c : codigos)
        if (c.tipo == tipo)
            return QString::fromLatin1(c.codigo.data(), c.codigo.size());
    return QString();
}

// Room on the stack for the value without its CR LF pairs (longer values go to the heap).
using Rascunho = QVarLengthArray<char16_t, 256>;

// Step 1: every CR LF pair removed, a lone CR or LF kept. Most values hold no CR at all and
// are returned as they are; otherwise the cleaned text is built in `guarda`.
QStringView semParesCRLF(QStringView valor, Rascunho &guarda)
{
    if (!valor.contains(u'\r'))
        return valor;
    guarda.reserve(valor.size());
    qsizetype inicio = 0;
    for (qsizetype par; (par = valor.indexOf(u"\r\n", inicio)) >= 0; inicio = par + 2)
        guarda.append(valor.utf16() + inicio, par - inicio);
    guarda.append(valor.utf16() + inicio, valor.size() - inicio);
    return QStringView(guarda.data(), guarda.size());
}

// The types whose result keeps characters of the value as they are: text, codes and numbers
// written with their own characters, and the codes without a rule of their own. Amounts and
// dates are rebuilt from what they read, so no character of the value survives in them.
bool carregaTexto(TipoRet tipo)
{
    switch (tipo) {
    case TipoRet::V:
    case TipoRet::Q:
    case TipoRet::Q_1:
    case TipoRet::D:
    case TipoRet::DTRACO:
    case TipoRet::DSBarra: return false;
    default: return true;
    }
}

// The field separator of the layout line never goes into a field: each "|" of the value is
// written as a blank, so a line always has one field per field of its layout.
QString semSeparadorDeCampo(const QString &valor)
{
    if (!valor.contains(u'|'))
        return valor;
    return QString(valor).replace(u'|', u' ');
}

// The result as a QString, sharing the value's own data when nothing changed.
QString resultado(QStringView texto, const QString &valor)
{
    if (texto.data() == valor.constData() && texto.size() == valor.size())
        return valor;
    return texto.toString();
}

// ---- "N", "NDIR", "CPFSemPontos": drop separators, then pad with zeros --------------------

enum class Lado { Esquerda, Direita };

// How many zeros the padding loop ("while the trimmed length is less than the width, add a
// zero") adds. The first zero also turns the blanks on its side into inner characters, which
// then count toward the trimmed length.
qsizetype zerosAte(QStringView texto, int tamanho, Lado lado)
{
    const QStringView util = aparar(texto);
    if (util.size() >= tamanho)
        return 0;
    if (util.isEmpty())
        return tamanho;
    const qsizetype antes = util.data() - texto.data();
    const qsizetype brancos = lado == Lado::Esquerda ? antes : texto.size() - util.size() - antes;
    return std::max<qsizetype>(1, tamanho - util.size() - brancos);
}

QString numeroComZeros(const QString &valor, std::u16string_view separadores, int tamanho, Lado lado)
{
    QVarLengthArray<char16_t, 64> limpo;
    for (QChar c : valor)
        if (separadores.find(c.unicode()) == std::u16string_view::npos)
            limpo.append(c.unicode());
    const QStringView texto(limpo.data(), limpo.size());
    const qsizetype zeros = zerosAte(texto, tamanho, lado);
    if (zeros == 0 && texto.size() == valor.size())
        return valor;
    QString r(texto.size() + zeros, Qt::Uninitialized);
    QChar *p = r.data();
    const qsizetype inicioTexto = lado == Lado::Esquerda ? zeros : 0;
    std::fill_n(p + (lado == Lado::Esquerda ? 0 : texto.size()), zeros, QChar(u'0'));
    std::copy(texto.begin(), texto.end(), p + inicioTexto);
    return r;
}

// ---- "V", "Q", "Q_1": exact amounts -------------------------------------------------------

// `escalado` (scaled by 10^casas) with a point, zeros on the left up to `tamanho`, the minus
// sign first. A negative amount is padded to one less than the width so that the sign takes
// the place of the first zero; when no zero is there to replace, the sign goes in front
// rather than over a digit (the width is a minimum, as for positive amounts).
QString quantia(qint64 escalado, int casas, int tamanho)
{
    const bool negativo = escalado < 0;
    quint64 resto = negativo ? 0 - quint64(escalado) : quint64(escalado);
    char16_t digitos[32];
    char16_t *p = std::end(digitos);
    for (int i = 0; i < casas; ++i, resto /= 10)
        *--p = u'0' + resto % 10;
    *--p = u'.';
    do
        *--p = u'0' + resto % 10;
    while ((resto /= 10) != 0);
    const qsizetype n = std::end(digitos) - p;
    const qsizetype zeros = std::max<qsizetype>(0, tamanho - negativo - n);
    QString r(negativo + zeros + n, Qt::Uninitialized);
    QChar *q = r.data();
    if (negativo)
        *q++ = u'-';
    q = std::fill_n(q, zeros, QChar(u'0'));
    std::copy(p, std::end(digitos), q);
    return r;
}

int casasDe(TipoRet tipo)
{
    return tipo == TipoRet::V ? 2 : tipo == TipoRet::Q ? 3 : 1;
}

QString formatarQuantia(TipoRet tipo, QStringView x, const QString &valor, int tamanho)
{
    const int casas = casasDe(tipo);
    const auto escalado = lerDecimalBR(x, casas);
    if (!escalado)
        throw ErroConversao(nomeTipo(tipo), valor, QStringLiteral("um número válido"));
    return quantia(*escalado, casas, tamanho);
}

// ---- "D", "DTRACO", "DSBarra": dates ------------------------------------------------------

struct Data {
    int dia = 0, mes = 0, ano = 0;
};

// Reads `minimo` to `maximo` digits at `i`; -1 when there are not enough.
int lerInteiro(QStringView t, qsizetype &i, int minimo, int maximo)
{
    int valor = 0, lidos = 0;
    for (; lidos < maximo && i < t.size() && ehDigito(t[i]); ++lidos, ++i)
        valor = valor * 10 + (t[i].unicode() - u'0');
    return lidos >= minimo ? valor : -1;
}

bool lerSeparador(QStringView t, qsizetype &i, char16_t separador)
{
    if (i >= t.size() || t[i] != separador)
        return false;
    ++i;
    return true;
}

// The time of a timestamp ("HH:MM" or "HH:MM:SS" after a blank) is valid and ignored: a
// timestamp column formatted as a date gives its day.
bool lerHoraOpcional(QStringView t, qsizetype i)
{
    if (i == t.size())
        return true;
    if (!lerSeparador(t, i, u' '))
        return false;
    const int h = lerInteiro(t, i, 1, 2);
    const int m = lerSeparador(t, i, u':') ? lerInteiro(t, i, 2, 2) : -1;
    int s = 0;
    if (i < t.size())
        s = lerSeparador(t, i, u':') ? lerInteiro(t, i, 2, 2) : -1;
    return i == t.size() && h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

// "D/M/YYYY" (day and month with one or two digits, blanks around allowed).
std::optional<Data> lerDataCurta(QStringView texto)
{
    const QStringView t = aparar(texto);
    qsizetype i = 0;
    Data d;
    d.dia = lerInteiro(t, i, 1, 2);
    d.mes = lerSeparador(t, i, u'/') ? lerInteiro(t, i, 1, 2) : -1;
    d.ano = lerSeparador(t, i, u'/') ? lerInteiro(t, i, 4, 4) : -1;
    // lerInteiro gives -1 for a missing part, which QDate would take for the year 1 BC.
    if (d.ano < 1 || !lerHoraOpcional(t, i) || !QDate::isValid(d.ano, d.mes, d.dia))
        return std::nullopt;
    return d;
}

// The date written after a pattern: D, M and A stand for the digits of the day, the month and
// the year ("DD/MM/AAAA"); every other character is copied.
QString escreverData(const Data &d, std::u16string_view molde)
{
    QString r(molde.size(), Qt::Uninitialized);
    QChar *p = r.data();
    int restos[] = {d.dia, d.mes, d.ano};
    for (qsizetype i = qsizetype(molde.size()) - 1; i >= 0; --i) {
        const char16_t c = molde[i];
        int *campo = c == u'D' ? &restos[0] : c == u'M' ? &restos[1] : c == u'A' ? &restos[2] : nullptr;
        p[i] = campo ? QChar(u'0' + *campo % 10) : QChar(c);
        if (campo)
            *campo /= 10;
    }
    return r;
}

QString formatarData(TipoRet tipo, const QString &valor)
{
    const auto d = lerDataCurta(valor);
    if (!d)
        throw ErroConversao(nomeTipo(tipo), valor, QStringLiteral("uma data válida"));
    if (tipo == TipoRet::DTRACO)
        return escreverData(*d, u"AAAA-MM-DD");
    return escreverData(*d, tipo == TipoRet::DSBarra ? u"DDMMAAAA" : u"DD/MM/AAAA");
}

} // namespace

TipoRet tipoRet(QAnyStringView codigo) noexcept
{
    return codigo.visit([](auto texto) {
        char ascii[16];
        if (texto.size() > qsizetype(sizeof ascii))
            return TipoRet::Outro;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const char16_t c = unidade(texto[i]);
            if (c > 127)
                return TipoRet::Outro;
            ascii[i] = char(c);
        }
        const std::string_view nome(ascii, texto.size());
        for (const auto &c : codigos)
            if (c.codigo == nome)
                return c.tipo;
        return TipoRet::Outro;
    });
}

QString Ret(QAnyStringView Tipo, const QString &Valor, int Tamanho)
{
    return Ret(tipoRet(Tipo), Valor, Tamanho);
}

QString Ret(TipoRet Tipo, const QString &ValorLido, int Tamanho)
{
    const QString Valor = carregaTexto(Tipo) ? semSeparadorDeCampo(ValorLido) : ValorLido;
    Rascunho semCRLF;
    QStringView x = semParesCRLF(Valor, semCRLF);
    // Step 2: a value whose useful text is shorter than the width loses what lies beyond it.
    if (aparar(x).size() < Tamanho)
        x = esquerda(x, Tamanho);
    switch (Tipo) {
    case TipoRet::S:
        // Blanks are appended up to the width, the text is cut to it and trimmed: the value's
        // leading blanks count toward the width. Appending and then trimming the same blanks
        // changes nothing, so this is the cut and the trim.
        return resultado(aparar(esquerda(x, Tamanho)), Valor);
    case TipoRet::N:
        return numeroComZeros(Valor, u".,", Tamanho, Lado::Esquerda);
    case TipoRet::NDIR:
        return numeroComZeros(Valor, u".,", Tamanho, Lado::Direita);
    case TipoRet::CPFSemPontos:
        return numeroComZeros(Valor, u".-/,", Tamanho, Lado::Esquerda);
    case TipoRet::V:
    case TipoRet::Q:
    case TipoRet::Q_1:
        return formatarQuantia(Tipo, x, Valor, Tamanho);
    case TipoRet::DTRACO:
        if (aparar(Valor).isEmpty())
            return QString();
        [[fallthrough]];
    case TipoRet::D:
    case TipoRet::DSBarra:
        return formatarData(Tipo, Valor);
    case TipoRet::Outro:
        break;
    }
    return resultado(x, Valor);
}
