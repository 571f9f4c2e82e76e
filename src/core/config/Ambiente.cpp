#include "core/config/Ambiente.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString comBarraFinal(QString pasta)
{
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

// Without an application object (a helper run before it exists) the kernel still knows
// which file is running.
QString pastaDoExecutavel()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString pastaPrograma()
{
    const QString home = GetEnvVarValue(QStringLiteral("VARQUEL_HOME"));
    return comBarraFinal(home.isEmpty() ? pastaDoExecutavel() : home);
}

QString GetEnvVarValue(const QString &VarName)
{
    return qEnvironmentVariable(VarName.toLocal8Bit().constData());
}
