#include "core/AbreModulo.h"

#include <QProcess>

// No shell runs in between: a file name is one argument whatever it holds, so a name with
// blanks, quotes, ";" or "$(...)" opens that file and can never start a command of its own.
bool AbreModulo(const QString &programa, const QStringList &argumentos)
{
    if (programa.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(programa, argumentos);
}
