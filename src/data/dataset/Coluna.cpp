/*
 * Stores one field's values column by column: a NULL flag per row plus one storage vector chosen
 * by the field's type (64-bit numbers, texts or byte arrays), all indexed by the same physical row
 * number. Rows come in through acrescentar, which converts a Valor, or acrescentarDe, which copies
 * straight from a statement's column; definir overwrites a row and applies the same conversion.
 * Reads rebuild a Valor or its text from the raw storage and the field's scale. The two comparar
 * methods order one row against another row, or against a Valor already converted to the field's
 * type: NULL first, texts without trailing blanks, doubles by value.
 */
#include "data/dataset/Coluna.h"

#include "data/firebird/Declaracao.h"
#include "data/firebird/Win1252.h"

#include <bit>

namespace {

// Text and Memo share the text vector and Bytes has its own; every other type, dates and booleans
// included, is kept as a raw 64-bit number.
enum class Armazenamento { Numero, Texto, Bytes };

Armazenamento armazenamento(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return Armazenamento::Texto;
    case TipoCampo::Bytes: return Armazenamento::Bytes;
    default: return Armazenamento::Numero;
    }
}

// Types outside the listed cases map to Nulo.
Valor::Tipo tipoDoValor(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return Valor::Tipo::Inteiro;
    case TipoCampo::Decimal: return Valor::Tipo::Decimal;
    case TipoCampo::Double: return Valor::Tipo::Double;
    case TipoCampo::Texto:
    case TipoCampo::Memo: return Valor::Tipo::Texto;
    case TipoCampo::Bytes: return Valor::Tipo::Bytes;
    case TipoCampo::Data: return Valor::Tipo::Data;
    case TipoCampo::Hora: return Valor::Tipo::Hora;
    case TipoCampo::DataHora: return Valor::Tipo::DataHora;
    case TipoCampo::Logico: return Valor::Tipo::Logico;
    }
    return Valor::Tipo::Nulo;
}

// Returns -1, 0 or 1 without subtracting, so large 64-bit values cannot overflow. Example:
// ordem(2, 5) is 0 - 1 = -1.
template <typename T>
int ordem(const T &a, const T &b)
{
    return (a > b) - (a < b);
}

// Length of a text without its trailing blanks (CHAR columns come padded).
qsizetype semBrancosFinais(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return n;
}

}  // namespace

Coluna::Coluna(DefinicaoCampo definicao) : m_definicao(std::move(definicao)) {}

// Doubles are stored as their bit pattern in the qint64 vector; bit_cast gives back the exact same
// double.
double Coluna::real(int linha) const
{
    return std::bit_cast<double>(m_numeros[linha]);
}

// Bytes are shown decoded as Windows-1252 text; numeric kinds are rebuilt as a Valor with the
// field's scale and formatted by it.
QString Coluna::comoTexto(int linha) const
{
    if (m_nulos[linha])
        return {};
    switch (armazenamento(tipo())) {
    case Armazenamento::Texto: return m_textos[linha];
    case Armazenamento::Bytes: return decodificarWin1252(m_bytes[linha]);
    case Armazenamento::Numero: break;
    }
    return Valor::deBruto(tipoDoValor(tipo()), m_numeros[linha], m_definicao.escala).comoTexto();
}

Valor Coluna::valor(int linha) const
{
    if (m_nulos[linha])
        return {};
    switch (armazenamento(tipo())) {
    case Armazenamento::Texto: return m_textos[linha];
    case Armazenamento::Bytes: return m_bytes[linha];
    case Armazenamento::Numero: break;
    }
    return Valor::deBruto(tipoDoValor(tipo()), m_numeros[linha], m_definicao.escala);
}

// Pushes a placeholder into the vector of this field's storage kind only, so that row number stays
// aligned between m_nulos and the vector in use, while the other two stay empty.
void Coluna::acrescentarNulo()
{
    m_nulos.push_back(1);
    switch (armazenamento(tipo())) {
    case Armazenamento::Numero: m_numeros.push_back(0); break;
    case Armazenamento::Texto: m_textos.emplace_back(); break;
    case Armazenamento::Bytes: m_bytes.emplace_back(); break;
    }
}

// Adds a NULL row first and then fills it through definir, so appended values get the same
// conversion as edited ones.
void Coluna::acrescentar(const Valor &valor)
{
    acrescentarNulo();
    definir(static_cast<int>(m_nulos.size()) - 1, valor);
}

// Copies from the statement without building a Valor: doubles as their bits, dates as a Julian
// day, times and timestamps in milliseconds, and every other numeric type through d.inteiro.
void Coluna::acrescentarDe(const Declaracao &d, int i)
{
    if (d.nulo(i)) {
        acrescentarNulo();
        return;
    }
    m_nulos.push_back(0);
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: m_textos.push_back(d.texto(i)); break;
    case TipoCampo::Bytes: m_bytes.push_back(d.bytes(i)); break;
    case TipoCampo::Double: m_numeros.push_back(std::bit_cast<qint64>(d.real(i))); break;
    case TipoCampo::Data: m_numeros.push_back(d.diaJuliano(i)); break;
    case TipoCampo::Hora: m_numeros.push_back(d.milissegundos(i)); break;
    case TipoCampo::DataHora: m_numeros.push_back(d.dataHoraMs(i)); break;
    default: m_numeros.push_back(d.inteiro(i)); break;
    }
}

// The value is first converted to the field's type and scale; the NULL flag comes from the
// converted value, so a value that converts to NULL is stored as NULL.
void Coluna::definir(int linha, const Valor &valor)
{
    const Valor v = valor.convertido(tipo(), m_definicao.escala);
    m_nulos[linha] = v.ehNulo();
    switch (armazenamento(tipo())) {
    case Armazenamento::Texto: m_textos[linha] = v.texto(); break;
    case Armazenamento::Bytes: m_bytes[linha] = v.bytes(); break;
    case Armazenamento::Numero: m_numeros[linha] = v.bruto(); break;
    }
}

void Coluna::reservar(size_t linhas)
{
    m_nulos.reserve(linhas);
    switch (armazenamento(tipo())) {
    case Armazenamento::Numero: m_numeros.reserve(linhas); break;
    case Armazenamento::Texto: m_textos.reserve(linhas); break;
    case Armazenamento::Bytes: m_bytes.reserve(linhas); break;
    }
}

void Coluna::limpar()
{
    m_nulos.clear();
    m_numeros.clear();
    m_textos.clear();
    m_bytes.clear();
}

// Trailing blanks are ignored on both sides, so a padded CHAR "AB  " equals "AB". With parcial a
// row that starts with the key answers 0: "ABC" against key "AB" matches; otherwise the ordinary
// comparison gives the order.
int Coluna::compararTextos(const QString &a, const QString &b, Qt::CaseSensitivity caixa, bool parcial) const
{
    const QStringView va = QStringView(a).left(semBrancosFinais(a));
    const QStringView vb = QStringView(b).left(semBrancosFinais(b));
    if (parcial && va.startsWith(vb, caixa))
        return 0;
    return va.compare(vb, caixa);
}

// A NULL sorts before any value and two NULLs are equal: a NULL against a value is ordem(false,
// true) = -1. Doubles are compared as doubles, since their raw bit patterns do not order negative
// numbers.
int Coluna::comparar(int a, int b) const
{
    if (m_nulos[a] || m_nulos[b])
        return ordem(!m_nulos[a], !m_nulos[b]);
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return compararTextos(m_textos[a], m_textos[b], Qt::CaseSensitive, false);
    case TipoCampo::Bytes: return ordem(m_bytes[a], m_bytes[b]);
    case TipoCampo::Double: return ordem(real(a), real(b));
    default: return ordem(m_numeros[a], m_numeros[b]);
    }
}

// The Valor is expected already converted to this field's type and scale, because numbers are
// compared on their raw storage; case and partial options affect only Text and Memo.
int Coluna::comparar(int linha, const Valor &valor, bool semDiferenciarCaixa, bool parcial) const
{
    if (m_nulos[linha] || valor.ehNulo())
        return ordem(!m_nulos[linha], !valor.ehNulo());
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        return compararTextos(m_textos[linha], valor.texto(),
                              semDiferenciarCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive, parcial);
    case TipoCampo::Bytes: return ordem(m_bytes[linha], valor.bytes());
    case TipoCampo::Double: return ordem(real(linha), valor.comoDouble());
    default: return ordem(m_numeros[linha], valor.bruto());
    }
}
