// Desktop program: application title, message boxes through Qt, main window (which opens the
// data module when it shows), message loop.
#include "core/screens/InteracaoQt.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "data/modulo/TDM.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varquel 2014"));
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
