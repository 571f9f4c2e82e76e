// varquel-cli: runs the program's jobs without a window.
#include "cli/Comandos.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varquel-cli"));
    return executarLinhaDeComando(QCoreApplication::arguments());
}
