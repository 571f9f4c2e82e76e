#pragma once
// The items of the reference-month lists of the monthly generator and of the sequence update,
// as the program shows them ("01 - Janeiro ", ..., with their irregular spaces): the first two
// characters are the month.
#include <QStringList>

const QStringList &itensMesReferencia();
