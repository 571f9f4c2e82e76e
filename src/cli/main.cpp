// varquel-cli: runs the program's jobs without a window.
#include "cli/Comandos.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Qt's own notices (a missing XDG_RUNTIME_DIR, font fallbacks) are not the program's messages:
// standard error carries only what the command says, so scripts can read it.
void mensagensDoQt(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(texto));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(mensagensDoQt);
    // Reports are drawn to PDF with the fonts of QtGui, which needs a platform: the offscreen
    // one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("varquel-cli"));
    return executarLinhaDeComando(QGuiApplication::arguments());
}
