#pragma once
// Where the program runs from and what the environment says.
#include <QString>
#include <QStringList>

// The folder (with a trailing "/") that holds the program's VORN.INI and the files that travel
// with it. The environment variable VARQUEL_HOME, when set, names it: the demo and the tests
// point it at the folder that holds their VORN.INI. Otherwise a copy run from where it was
// built reads the folder of the running program; an installed copy (programaInstalado) never
// does - its folder is /usr/bin - and reads the first of pastasConfiguracaoInstalada() that
// holds a VORN.INI (the first of them when none does).
QString pastaPrograma();

// The folders an installed copy looks in, in order, each with a trailing "/": the user's own
// ($XDG_CONFIG_HOME/varquel, by default ~/.config/varquel) and then the machine's
// (/etc/varquel).
QStringList pastasConfiguracaoInstalada();

// The running program was installed from the package: it sits in a "bin" folder whose
// neighbour "share/varquel" holds the database definitions installed with it. Read from
// where the files are, so that a package unpacked elsewhere behaves as installed too.
bool programaInstalado();

// The value of an environment variable; empty when the variable does not exist.
QString GetEnvVarValue(const QString &VarName);
