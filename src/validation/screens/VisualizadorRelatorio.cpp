/*
 * Opens reports in a maximized print preview. abrirLogPacote and mostrarAjuda each build a report
 * under a shared pointer and pass mostrarRelatorio a closure that draws it on the device it is
 * given. ligarMenuLog registers a log entry for each package that has a menu caption. The preview
 * deletes itself on close, and the connection and the closure's copy of the report go with it.
 */
#include "validation/screens/VisualizadorRelatorio.h"

#include "core/screens/RegistroModulos.h"
#include "data/modulo/TDM.h"
#include "validation/RelatorioLogErros.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

QPrintPreviewDialog *mostrarRelatorio(QWidget *pai, const QString &titulo,
                                      std::function<void(QPagedPaintDevice &)> imprimir)
{
    auto *janela = new QPrintPreviewDialog(pai);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle(titulo);
    configurarPagina(*janela->printer());
    QObject::connect(janela, &QPrintPreviewDialog::paintRequested, janela,
                     [imprimir = std::move(imprimir)](QPrinter *impressora) { imprimir(*impressora); });
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
    janela->open();
    return janela;
}

void abrirLogPacote(QWidget *pai, const PacoteLog &pacote)
{
    // Nothing opens when the log cannot be loaded.
    if (!carregarLogPacote(pacote))
        return;
    auto relatorio = std::make_shared<RelatorioLogErros>(entradasDoLog(DM().CdsLogErros), lerCabecalhoRelatorio());
    mostrarRelatorio(pai, QStringLiteral("SIM-AM - Log de Erros"),
                     [relatorio](QPagedPaintDevice &dispositivo) { relatorio->imprimir(dispositivo); });
}

void mostrarAjuda(QWidget *pai, const TextosAjuda &textos)
{
    auto relatorio = std::make_shared<RelatorioAjuda>(textos, lerCabecalhoRelatorio());
    mostrarRelatorio(pai, textos.LblForm,
                     [relatorio](QPagedPaintDevice &dispositivo) { relatorio->imprimir(dispositivo); });
}

void ligarMenuLog(RegistroModulos &registro)
{
    for (const PacoteLog &pacote : pacotesLog())
        if (!pacote.menu.isEmpty())
            registro.adicionarEntradaLog(pacote.menu, [pacote](QWidget *pai) { abrirLogPacote(pai, pacote); });
}
