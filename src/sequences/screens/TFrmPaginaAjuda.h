#pragma once
// The help page shown on screen: the header of the client (name, address, CNPJ, "SIM-AM"),
// the page's title, its text in black and its important note in red, with "Imprimir".
#include "sequences/PaginaAjuda.h"

#include <QDialog>

class QTextBrowser;

class TFrmPaginaAjuda : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPaginaAjuda(const PaginaAjuda &pagina, QWidget *pai = nullptr);

    QTextBrowser *const Pagina;

    // The page as HTML, with the client's header read from CADCLI.
    static QString html(const PaginaAjuda &pagina);

private:
    void imprimir();
};

// Shows the page modally (the way the sequence screens print a help page to the screen).
void mostrarPaginaAjuda(const PaginaAjuda &pagina, QWidget *pai);
