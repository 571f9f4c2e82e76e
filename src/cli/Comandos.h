#pragma once
#include <QStringList>

// Dispatches the first argument to the subcommand of that name; returns the exit status
// (0 success, 1 finished with validation errors, 2 failure).
int executarLinhaDeComando(const QStringList &argumentos);
