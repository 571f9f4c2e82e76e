#pragma once
// Reports shown on the screen: a maximized print preview from which the user can also print.
// The log menu of the main window (ligarMenuLog) and the help pages of the screens open it.
#include "validation/LogErros.h"
#include "validation/RelatorioAjuda.h"

#include <functional>

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;
class RegistroModulos;

// Opens a maximized preview of the pages `imprimir` draws; the window frees itself when
// closed. Answers the window.
QPrintPreviewDialog *mostrarRelatorio(QWidget *pai, const QString &titulo,
                                      std::function<void(QPagedPaintDevice &)> imprimir);

// A package's last saved log as the report RelLogErros, or the message that explains why not.
void abrirLogPacote(QWidget *pai, const PacoteLog &pacote);

// The help page RelAjuda with the entity's header.
void mostrarAjuda(QWidget *pai, const TextosAjuda &textos);

// The nine entries of the "Log de Erros" menu, in order, each opening its package's log.
void ligarMenuLog(RegistroModulos &registro);
