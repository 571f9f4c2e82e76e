#include "data/dataset/Coluna.h"

#include "data/firebird/Declaracao.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Win1252.h"

#include <bit>

namespace {

constexpr qint64 msPorDia = 86400000;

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

QDate dataDe(qint64 diaJuliano)
{
    return QDate::fromJulianDay(diaJuliano);
}

QTime horaDe(qint64 ms)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime dataHoraDe(qint64 ms)
{
    return dataHora(dataDe(ms / msPorDia), horaDe(ms % msPorDia));
}

// The integer a value of kind `tipo` is stored as (the value already converted).
qint64 numeroDe(const Valor &v, TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Decimal: return v.se<Decimal>()->unidades();
    case TipoCampo::Double: return std::bit_cast<qint64>(*v.se<double>());
    case TipoCampo::Data: return v.se<QDate>()->toJulianDay();
    case TipoCampo::Hora: return v.se<QTime>()->msecsSinceStartOfDay();
    case TipoCampo::DataHora: {
        const QDateTime &d = *v.se<QDateTime>();
        return d.date().toJulianDay() * msPorDia + d.time().msecsSinceStartOfDay();
    }
    case TipoCampo::Logico: return *v.se<bool>() ? 1 : 0;
    default: return *v.se<qint64>();
    }
}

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

double Coluna::real(int linha) const
{
    return std::bit_cast<double>(m_numeros[linha]);
}

QString Coluna::comoTexto(int linha) const
{
    if (m_nulos[linha])
        return {};
    const qint64 n = armazenamento(tipo()) == Armazenamento::Numero ? m_numeros[linha] : 0;
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return m_textos[linha];
    case TipoCampo::Bytes: return decodificarWin1252(m_bytes[linha]);
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return QString::number(n);
    case TipoCampo::Decimal: return Decimal(n, m_definicao.escala).texto();
    case TipoCampo::Double: return textoDouble(real(linha));
    case TipoCampo::Data: return textoData(dataDe(n));
    case TipoCampo::Hora: return textoHora(horaDe(n));
    case TipoCampo::DataHora: return textoDataHora(dataHoraDe(n));
    case TipoCampo::Logico: return n ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

Valor Coluna::valor(int linha) const
{
    if (m_nulos[linha])
        return {};
    const qint64 n = armazenamento(tipo()) == Armazenamento::Numero ? m_numeros[linha] : 0;
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return m_textos[linha];
    case TipoCampo::Bytes: return m_bytes[linha];
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return n;
    case TipoCampo::Decimal: return Decimal(n, m_definicao.escala);
    case TipoCampo::Double: return real(linha);
    case TipoCampo::Data: return dataDe(n);
    case TipoCampo::Hora: return horaDe(n);
    case TipoCampo::DataHora: return dataHoraDe(n);
    case TipoCampo::Logico: return n != 0;
    }
    return {};
}

void Coluna::acrescentarNulo()
{
    m_nulos.push_back(1);
    switch (armazenamento(tipo())) {
    case Armazenamento::Numero: m_numeros.push_back(0); break;
    case Armazenamento::Texto: m_textos.emplace_back(); break;
    case Armazenamento::Bytes: m_bytes.emplace_back(); break;
    }
}

void Coluna::acrescentar(const Valor &valor)
{
    acrescentarNulo();
    definir(static_cast<int>(m_nulos.size()) - 1, valor);
}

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

void Coluna::definir(int linha, const Valor &valor)
{
    const Valor v = valor.convertido(tipo(), m_definicao.escala);
    m_nulos[linha] = v.ehNulo();
    switch (armazenamento(tipo())) {
    case Armazenamento::Texto: m_textos[linha] = v.ehNulo() ? QString() : *v.se<QString>(); break;
    case Armazenamento::Bytes: m_bytes[linha] = v.ehNulo() ? QByteArray() : *v.se<QByteArray>(); break;
    case Armazenamento::Numero: m_numeros[linha] = v.ehNulo() ? 0 : numeroDe(v, tipo()); break;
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

int Coluna::compararTextos(const QString &a, const QString &b, Qt::CaseSensitivity caixa, bool parcial) const
{
    const QStringView va = QStringView(a).left(semBrancosFinais(a));
    const QStringView vb = QStringView(b).left(semBrancosFinais(b));
    if (parcial && va.startsWith(vb, caixa))
        return 0;
    return va.compare(vb, caixa);
}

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

int Coluna::comparar(int linha, const Valor &valor, bool semDiferenciarCaixa, bool parcial) const
{
    if (m_nulos[linha] || valor.ehNulo())
        return ordem(!m_nulos[linha], !valor.ehNulo());
    switch (tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        return compararTextos(m_textos[linha], *valor.se<QString>(),
                              semDiferenciarCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive, parcial);
    case TipoCampo::Bytes: return ordem(m_bytes[linha], *valor.se<QByteArray>());
    case TipoCampo::Double: return ordem(real(linha), *valor.se<double>());
    default: return ordem(m_numeros[linha], numeroDe(valor, tipo()));
    }
}
