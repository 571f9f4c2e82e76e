/*
 * Finds the program folder from VARQUEL_HOME, then from the running executable's folder, and for
 * an installed copy from the configuration folders, each path ending in "/".
 */
#include "core/config/Ambiente.h"
#include "core/config/VornIni.h"

#include <QCoreApplication>
#include <QDir>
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
    // canonicalPath follows the /proc/self/exe link to the real file and yields its folder.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

bool temVornIni(const QString &pasta)
{
    return QFileInfo(arquivoNaPasta(pasta, QStringLiteral("VORN.INI"))).isFile();
}

} // namespace

bool programaInstalado()
{
    const QDir bin(pastaDoExecutavel());
    // For example, /usr/bin counts when /usr/share/varquel exists; a folder not named bin never
    // does.
    return bin.dirName() == QLatin1String("bin") && QFileInfo(bin.filePath(QStringLiteral("../share/varquel"))).isDir();
}

QStringList pastasConfiguracaoInstalada()
{
    QString doUsuario = GetEnvVarValue(QStringLiteral("XDG_CONFIG_HOME"));
    // An unset or empty XDG_CONFIG_HOME falls back to ~/.config.
    if (doUsuario.isEmpty())
        doUsuario = QDir::homePath() + QStringLiteral("/.config");
    return {comBarraFinal(doUsuario) + QStringLiteral("varquel/"), QStringLiteral("/etc/varquel/")};
}

QString pastaPrograma()
{
    const QString home = GetEnvVarValue(QStringLiteral("VARQUEL_HOME"));
    if (!home.isEmpty())
        return comBarraFinal(home);
    if (!programaInstalado())
        return comBarraFinal(pastaDoExecutavel());
    const QStringList pastas = pastasConfiguracaoInstalada();
    for (const QString &pasta : pastas)
        if (temVornIni(pasta))
            return pasta;
    // With no VORN.INI in either folder, the user's folder is returned because it comes first.
    return pastas.first();
}

QString GetEnvVarValue(const QString &VarName)
{
    // The name goes to Qt as local 8-bit; an unset variable yields an empty string.
    return qEnvironmentVariable(VarName.toLocal8Bit().constData());
}
