#pragma once
// One value of any field kind, or NULL: statement parameters, key values of a search, a value
// assigned to a field, the original values kept by a change log.
//
// Numbers, dates and times are kept as one 64-bit integer (see bruto()), the same encoding a
// dataset column stores, so moving values between the two costs nothing.
#include "data/firebird/Decimal.h"
#include "data/firebird/TipoCampo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <vector>

class Valor {
public:
    enum class Tipo : quint8 { Nulo, Inteiro, Logico, Double, Decimal, Texto, Bytes, Data, Hora, DataHora };

    Valor() = default;  // NULL
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Valor(T v) : m_tipo(Tipo::Inteiro), m_numero(static_cast<qint64>(v)) {}
    Valor(bool v) : m_tipo(Tipo::Logico), m_numero(v ? 1 : 0) {}
    Valor(double v);
    Valor(const Decimal &v) : m_tipo(Tipo::Decimal), m_escala(static_cast<qint8>(v.escala())), m_numero(v.unidades()) {}
    Valor(const QString &v) : m_tipo(Tipo::Texto), m_texto(v) {}
    Valor(const char *v) : m_tipo(Tipo::Texto), m_texto(QString::fromUtf8(v)) {}
    Valor(const QByteArray &v) : m_tipo(Tipo::Bytes), m_bytes(v) {}
    // An invalid date, time or timestamp is NULL.
    Valor(QDate v);
    Valor(QTime v);
    Valor(const QDateTime &v);
    static Valor nulo() { return {}; }
    // The value of kind `tipo` whose 64-bit encoding is `bruto` (see bruto()).
    static Valor deBruto(Tipo tipo, qint64 bruto, int escala = 0);

    Tipo tipo() const { return m_tipo; }
    bool ehNulo() const { return m_tipo == Tipo::Nulo; }
    // The 64-bit encoding of a number, date or time: an integer or a boolean (0/1) itself; a
    // decimal's units (10^-escala); a double's bits; a date's Julian day; a time's
    // milliseconds since midnight; a timestamp's Julian day * 86400000 + milliseconds.
    qint64 bruto() const { return m_numero; }
    int escala() const { return m_escala; }        // of a decimal
    const QString &texto() const { return m_texto; }  // of a text ("" for other kinds)
    const QByteArray &bytes() const { return m_bytes; }

    // The value in the kind a field of type `tipo` stores (a decimal rounded to `escala`);
    // NULL stays NULL. Texts are read in the workstation format ("1234,5", "31/01/2014").
    // Throws Erro when the value does not fit ("'abc' não é um valor inteiro válido").
    Valor convertido(TipoCampo tipo, int escala = 0) const;

    // The workstation reading of the value (see FormatoBrasileiro.h); NULL -> "".
    QString comoTexto() const;
    qint64 comoInteiro() const;
    Decimal comoDecimal() const;
    double comoDouble() const;
    QDate comoData() const;
    QTime comoHora() const;
    QDateTime comoDataHora() const;
    bool comoLogico() const;
    QByteArray comoBytes() const;

    // Same kind and same value (NULL equals NULL); decimals compare numerically.
    friend bool operator==(const Valor &a, const Valor &b);

private:
    // No std::variant: GCC reports false "may be used uninitialized" warnings in code that
    // moves variants holding QString, and every caller would inherit them.
    Tipo m_tipo = Tipo::Nulo;
    qint8 m_escala = 0;
    qint64 m_numero = 0;
    QString m_texto;
    QByteArray m_bytes;
};

using Valores = std::vector<Valor>;
