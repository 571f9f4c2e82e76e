// The wiring of the program's modules to the main window: one line per module or subsystem.
#include "core/screens/RegistroModulos.h"
#include "app/screens/TFrmEntidade.h"
#include "app/screens/TfrmCaminhoNotas.h"
#include "generator/screens/TFrmGeraArquivos.h"
#include "registries/screens/ModulosCadastros.h"
#include "sequences/screens/ModulosSequencias.h"
#include "validation/screens/VisualizadorRelatorio.h"

RegistroModulos modulosDoPrograma()
{
    RegistroModulos r;
    r.ligar(QStringLiteral("SmEntidades"), [](QWidget *pai) { return new TFrmEntidade(pai); });
    r.ligar(QStringLiteral("sbNotas"), [](QWidget *pai) { return new TfrmCaminhoNotas(pai); });
    r.ligar(QStringLiteral("SmGeraTXT"), [](QWidget *pai) { return new TFrmGeraArquivos(pai); });
    ligarModulosSequencias(r);
    ligarModulosCadastros(r);
    ligarMenuLog(r);
    return r;
}
