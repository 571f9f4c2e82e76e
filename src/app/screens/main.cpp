// Desktop program: application title, main window, message loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varquel 2014"));
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Varquel 2014"));
    janela.showMaximized();
    return app.exec();
}
