#pragma once
// Where the program runs from and what the environment says.
#include <QString>

// The folder of the running program, with a trailing "/". The environment variable
// VARQUEL_HOME, when set, names it instead: installed copies, the demo and the tests
// point it at the folder that holds their VORN.INI.
QString pastaPrograma();

// The value of an environment variable; empty when the variable does not exist.
QString GetEnvVarValue(const QString &VarName);
