#pragma once
// One value of any field kind, or NULL: statement parameters, key values of a search, a value
// assigned to a field, the original values kept by a change log.
#include "data/firebird/Decimal.h"
#include "data/firebird/TipoCampo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <initializer_list>
#include <variant>
#include <vector>

class Valor {
public:
    Valor() = default;  // NULL
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Valor(T v) : m_dados(static_cast<qint64>(v)) {}
    Valor(bool v) : m_dados(v) {}
    Valor(double v) : m_dados(v) {}
    Valor(const Decimal &v) : m_dados(v) {}
    Valor(const QString &v) : m_dados(v) {}
    Valor(const char *v) : m_dados(QString::fromUtf8(v)) {}
    Valor(const QByteArray &v) : m_dados(v) {}
    Valor(QDate v) : m_dados(v) {}
    Valor(QTime v) : m_dados(v) {}
    Valor(const QDateTime &v) : m_dados(v) {}
    static Valor nulo() { return {}; }

    bool ehNulo() const { return std::holds_alternative<std::monostate>(m_dados); }
    // The value itself when it holds a T (qint64, bool, double, Decimal, QString, QByteArray,
    // QDate, QTime, QDateTime), else nullptr.
    template <typename T>
    const T *se() const { return std::get_if<T>(&m_dados); }

    // The value in the storage of a field kind; NULL stays NULL. Texts are read in the
    // workstation format ("1234,5", "31/01/2014"). Throws Erro when the value does not fit
    // ("'abc' não é um valor inteiro válido").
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
    using Dados = std::variant<std::monostate, qint64, bool, double, Decimal, QString, QByteArray,
                               QDate, QTime, QDateTime>;
    Dados m_dados;
};

using Valores = std::vector<Valor>;
