#pragma once
// Exact decimal numbers written the way the workstation writes them: an optional sign, a
// decimal comma and no digit grouping ("1234,5", "-0,01", "100", also "1,5E3").
// Amounts never pass through binary floating point: they become integers scaled by 10^casas.
#include <QStringView>
#include <optional>

// `texto` (blanks around it allowed) rounded to `casas` decimals and scaled by 10^casas:
// lerDecimalBR(u"-12,345", 2) == -1235. Exact halves are rounded away from zero.
// Empty when the text is not such a number or does not fit in 64 bits.
std::optional<qint64> lerDecimalBR(QStringView texto, int casas);
