#pragma once
// Starting an outside program (the text viewer the user chose, for a generated file).
#include <QString>
#include <QStringList>

// Starts `programa` with `argumentos` as a new process, released at once without waiting for
// it; answers whether it started. The program and each argument are passed apart, never joined
// into one command line.
bool AbreModulo(const QString &programa, const QStringList &argumentos = {});
