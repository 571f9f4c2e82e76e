// Desktop program: application title, message boxes through Qt, main window (which opens the
// data module when it shows), message loop.
#include "core/screens/InteracaoQt.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "data/modulo/TDM.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varquel 2014"));
    // The installed icon (the desktop entry's); the desktop file name ties the windows to it.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("varquel")));
    QGuiApplication::setDesktopFileName(QStringLiteral("varquel"));
    InteracaoQt interacaoQt;
    definirInteracao(&interacaoQt);
    int status = 0;
    {
        TFrmPrincipalVarquel janela;
        janela.showMaximized();
        status = app.exec();
    }
    encerrarDM();  // its connections close after the windows that used them
    definirInteracao(nullptr);
    return status;
}
