// Desktop program: application title, message boxes through Qt, main window, message loop.
#include "app/screens/InteracaoQt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varquel 2014"));
    InteracaoQt interacaoQt;
    definirInteracao(&interacaoQt);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Varquel 2014"));
    janela.showMaximized();
    const int status = app.exec();
    definirInteracao(nullptr);
    return status;
}
