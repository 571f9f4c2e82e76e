#include "data/firebird/Valor.h"

#include "app/Erro.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Win1252.h"

#include <cmath>

namespace {

template <class... F>
struct Visitante : F... {
    using F::operator()...;
};

[[noreturn]] void invalido(const Valor &v, const char *tipo)
{
    throw Erro(QStringLiteral("'%1' não é um valor %2 válido").arg(v.comoTexto(), QLatin1String(tipo)));
}

qint64 arredondarDouble(double d)
{
    return static_cast<qint64>(std::llround(d));
}

}  // namespace

QString Valor::comoTexto() const
{
    return std::visit(Visitante{
                          [](std::monostate) { return QString(); },
                          [](qint64 v) { return QString::number(v); },
                          [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](double v) { return textoDouble(v); },
                          [](const Decimal &v) { return v.texto(); },
                          [](const QString &v) { return v; },
                          [](const QByteArray &v) { return decodificarWin1252(v); },
                          [](QDate v) { return textoData(v); },
                          [](QTime v) { return textoHora(v); },
                          [](const QDateTime &v) { return textoDataHora(v); },
                      },
                      m_dados);
}

qint64 Valor::comoInteiro() const
{
    if (auto v = se<qint64>())
        return *v;
    if (auto v = se<Decimal>())
        return v->parteInteira();
    if (auto v = se<double>())
        return arredondarDouble(*v);
    if (auto v = se<bool>())
        return *v ? 1 : 0;
    if (ehNulo())
        return 0;
    bool ok = false;
    const qint64 r = comoTexto().trimmed().toLongLong(&ok);
    if (!ok)
        invalido(*this, "inteiro");
    return r;
}

Decimal Valor::comoDecimal() const
{
    if (auto v = se<Decimal>())
        return *v;
    if (auto v = se<qint64>())
        return Decimal::deInteiro(*v);
    if (auto v = se<double>())
        return Decimal::deDouble(*v);
    if (ehNulo())
        return {};
    if (auto d = Decimal::deTexto(comoTexto()))
        return *d;
    invalido(*this, "decimal");
}

double Valor::comoDouble() const
{
    if (auto v = se<double>())
        return *v;
    if (auto v = se<Decimal>())
        return v->paraDouble();
    if (auto v = se<qint64>())
        return static_cast<double>(*v);
    if (ehNulo())
        return 0;
    double d = 0;
    if (!lerDouble(comoTexto(), d))
        invalido(*this, "numérico");
    return d;
}

QDate Valor::comoData() const
{
    if (auto v = se<QDate>())
        return *v;
    if (auto v = se<QDateTime>())
        return v->date();
    if (ehNulo())
        return {};
    const QDate d = lerData(comoTexto());
    if (!d.isValid())
        invalido(*this, "de data");
    return d;
}

QTime Valor::comoHora() const
{
    if (auto v = se<QTime>())
        return *v;
    if (auto v = se<QDateTime>())
        return v->time();
    if (ehNulo())
        return {};
    const QTime t = lerHora(comoTexto());
    if (!t.isValid())
        invalido(*this, "de hora");
    return t;
}

QDateTime Valor::comoDataHora() const
{
    if (auto v = se<QDateTime>())
        return dataHora(v->date(), v->time());
    if (auto v = se<QDate>())
        return dataHora(*v, QTime(0, 0));
    if (ehNulo())
        return {};
    const QDateTime d = lerDataHora(comoTexto());
    if (!d.isValid())
        invalido(*this, "de data e hora");
    return d;
}

bool Valor::comoLogico() const
{
    if (auto v = se<bool>())
        return *v;
    if (ehNulo())
        return false;
    if (se<QString>()) {
        const QString t = se<QString>()->trimmed().toUpper();
        if (t == QLatin1String("TRUE") || t == QLatin1String("S") || t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("FALSE") || t == QLatin1String("N") || t == QLatin1String("0"))
            return false;
        invalido(*this, "lógico");
    }
    return comoInteiro() != 0;
}

QByteArray Valor::comoBytes() const
{
    if (auto v = se<QByteArray>())
        return *v;
    return codificarWin1252(comoTexto());
}

Valor Valor::convertido(TipoCampo tipo, int escala) const
{
    if (ehNulo())
        return {};
    switch (tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return comoInteiro();
    case TipoCampo::Decimal: return comoDecimal().comEscala(escala);
    case TipoCampo::Double: return comoDouble();
    case TipoCampo::Texto:
    case TipoCampo::Memo: return comoTexto();
    case TipoCampo::Bytes: return comoBytes();
    case TipoCampo::Data: return comoData();
    case TipoCampo::Hora: return comoHora();
    case TipoCampo::DataHora: return comoDataHora();
    case TipoCampo::Logico: return comoLogico();
    }
    return {};
}

bool operator==(const Valor &a, const Valor &b)
{
    return a.m_dados == b.m_dados;
}
