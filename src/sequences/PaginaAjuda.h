#pragma once
// A help page as the program prints it to the screen: a title, the body lines (black) and an
// important note (red, may be empty). The sequence screens fill one for their help button and
// for the warning about payment discounts; the screens show it.
#include <QString>
#include <QStringList>

struct PaginaAjuda {
    QString titulo;
    QStringList texto;
    QString importante;
};
