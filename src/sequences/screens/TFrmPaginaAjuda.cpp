/*
 * Renders a PaginaAjuda as HTML in a modal dialog that can print it. html builds the client header
 * from CdsCliente, then adds the escaped title, one paragraph per text line and the important note
 * in red. mostrarPaginaAjuda runs the dialog and returns when it closes.
 */
#include "sequences/screens/TFrmPaginaAjuda.h"

#include "data/modulo/TDM.h"

#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString paragrafo(const QString &texto, const char *cor)
{
    // white-space:pre keeps the line's spacing. An empty line becomes a non-breaking space, so its
    // paragraph still takes up a line.
    return QStringLiteral("<p style=\"color:%1; white-space:pre\">%2</p>")
        .arg(QLatin1String(cor), texto.isEmpty() ? QStringLiteral("&nbsp;") : texto.toHtmlEscaped());
}

QString cabecalho()
{
    // The client query is reopened before its name, address and CNPJ are read.
    DM().CdsCliente.reabrir();
    const ConsultaDM &c = DM().CdsCliente;
    // Each field is HTML-escaped before it goes into the markup.
    return QStringLiteral("<p><b>%1</b><br>%2<br>CNPJ: %3</p><p align=\"right\"><b>SIM-AM</b></p>")
        .arg(c.campo(QStringLiteral("CLNT1")).comoTexto().toHtmlEscaped(),
             c.campo(QStringLiteral("ENDERE")).comoTexto().toHtmlEscaped(),
             c.campo(QStringLiteral("CGC")).comoTexto().toHtmlEscaped());
}

} // namespace

QString TFrmPaginaAjuda::html(const PaginaAjuda &pagina)
{
    QString corpo = cabecalho() + QStringLiteral("<h3>") + pagina.titulo.toHtmlEscaped() + QStringLiteral("</h3>");
    for (const QString &linha : pagina.texto)
        corpo += paragrafo(linha, "black");
    // The red note is left out when it is empty.
    if (!pagina.importante.isEmpty())
        corpo += paragrafo(pagina.importante, "red");
    return corpo;
}

TFrmPaginaAjuda::TFrmPaginaAjuda(const PaginaAjuda &pagina, QWidget *pai)
    : QDialog(pai), Pagina(new QTextBrowser(this))
{
    setWindowTitle(pagina.titulo);
    resize(760, 560);
    Pagina->setHtml(html(pagina));
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(imprimir, &QPushButton::clicked, this, &TFrmPaginaAjuda::imprimir);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pagina);
    layout->addLayout(botoes);
}

void TFrmPaginaAjuda::imprimir()
{
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    // The rendered document is printed only when the print dialog is accepted.
    if (dialogo.exec() == QDialog::Accepted)
        Pagina->document()->print(&impressora);
}

void mostrarPaginaAjuda(const PaginaAjuda &pagina, QWidget *pai)
{
    // Lives on the stack; exec blocks until Fechar or the window is closed.
    TFrmPaginaAjuda janela(pagina, pai);
    janela.exec();
}
