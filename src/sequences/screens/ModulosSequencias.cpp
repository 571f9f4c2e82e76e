#include "sequences/screens/ModulosSequencias.h"

#include "core/screens/RegistroModulos.h"
#include "sequences/screens/TFrmAtualizaViewliq.h"
#include "sequences/screens/TFrmSenhaTrava.h"
#include "sequences/screens/TFrmTrava.h"

void ligarModulosSequencias(RegistroModulos &registro)
{
    registro.ligar(QStringLiteral("SbAtualizaViewliq"), [](QWidget *pai) { return new TFrmAtualizaViewliq(pai); });
    registro.ligar(QStringLiteral("SbTrava"), [](QWidget *pai) { return new TFrmTrava(pai); });
    registro.listarJanela(QStringLiteral("FrmSenhaTrava"), [](QWidget *pai) { return new TFrmSenhaTrava(999998, pai); });
}
