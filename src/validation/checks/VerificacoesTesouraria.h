#pragma once
// Whole-registry check of the bank accounts, run before the bank account file is written.
#include <QString>

namespace TMSG {

// Each bank account (cash accounts aside) whose reduced code, without its "." and "-", holds
// anything but digits; each agency without IBGE code; each agency without UF. Shows no wait
// window; answers whether it logged an entry (ARQUIVO "ContaBancaria").
bool ContaBancaria_MSG();

} // namespace TMSG
