#pragma once
// Exact decimal numbers: money and quantities travel from NUMERIC columns to the layout files
// without ever passing through binary floating point. A Decimal is a 64-bit integer of units
// plus a scale (number of decimal places): 1234,50 is {123450, 2}.
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

class Decimal {
public:
    constexpr Decimal() = default;
    // `unidades` counted in 10^-escala: Decimal(-1, 2) is -0,01. escala from 0 to 18.
    Decimal(qint64 unidades, int escala);
    static Decimal deInteiro(qint64 valor) { return Decimal(valor, 0); }
    // The nearest decimal with `casas` places (half away from zero). Throws Erro when out of range.
    static Decimal deDouble(double valor, int casas);
    // The decimal a person reads in `valor` (15 significant digits): 0.1 -> 0,1, not
    // 0,1000000000000000055511151231257827.
    static Decimal deDouble(double valor);
    // Plain decimal text: optional sign, digits, optional "," or "." and digits ("-1234,5",
    // "0.01", "7"). Surrounding blanks are ignored; nothing else is accepted (no grouping).
    static std::optional<Decimal> deTexto(QStringView texto);

    qint64 unidades() const { return m_unidades; }
    int escala() const { return m_escala; }
    bool ehZero() const { return m_unidades == 0; }
    int sinal() const { return (m_unidades > 0) - (m_unidades < 0); }

    // The workstation's reading: decimal comma, no grouping, no trailing zeros after the
    // comma and no comma when whole: "1234,5", "-0,01", "100".
    QString texto() const { return texto(QLatin1Char(',')); }
    QString texto(QChar separadorDecimal) const;
    // Exactly `casas` places, rounded half away from zero, with an optional thousands
    // separator: textoFixo(2, '.') -> "1234.50"; textoFixo(2, ',', '.') -> "1.234,50".
    QString textoFixo(int casas, QChar separadorDecimal, QChar separadorMilhar = QChar()) const;

    // Rounded (half away from zero) or extended to `casas` places.
    Decimal comEscala(int casas) const;
    // The same number without trailing zeros after the point: 1,50 -> 1,5; 2,00 -> 2.
    Decimal normalizado() const;
    // Whole part, cut towards zero.
    qint64 parteInteira() const;
    double paraDouble() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal &operator+=(const Decimal &b) { return *this = *this + b; }
    Decimal &operator-=(const Decimal &b) { return *this = *this - b; }

    // Numeric comparison whatever the scales: 1,50 == 1,5.
    friend bool operator==(const Decimal &a, const Decimal &b) { return (a <=> b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);

private:
    qint64 m_unidades = 0;
    int m_escala = 0;
};
