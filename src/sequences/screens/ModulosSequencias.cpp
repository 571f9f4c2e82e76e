/*
 * Binds the sequence screens to the names of their main-window buttons, so the registry can build
 * each one on demand with the given parent. It also hooks the preparation of the last-number rows
 * into the main window's start, and lists the lock-release dialog by name.
 */
#include "sequences/screens/ModulosSequencias.h"

#include "core/screens/RegistroModulos.h"
#include "sequences/GerenciaSequencias.h"
#include "sequences/screens/TFrmAtualizaViewliq.h"
#include "sequences/screens/TFrmSenhaTrava.h"
#include "sequences/screens/TFrmSeqGerencia.h"
#include "sequences/screens/TFrmTrava.h"

void ligarModulosSequencias(RegistroModulos &registro)
{
    registro.ligar(QStringLiteral("SbAtualizaViewliq"), [](QWidget *pai) { return new TFrmAtualizaViewliq(pai); });
    registro.ligar(QStringLiteral("SbTrava"), [](QWidget *pai) { return new TFrmTrava(pai); });
    registro.ligar(QStringLiteral("SbSeq"), [](QWidget *pai) { return new TFrmSeqGerencia(pai); });
    // At the main window's start: the rows of last numbers prepared as the management's opening does.
    registro.preparaGerenciaSequencias = [](QWidget *) { prepararGerenciaSequencias(); };
    // The dialog listed this way gets the fixed challenge 999998, the top of sortearDesafio's
    // range, and not a drawn one.
    registro.listarJanela(QStringLiteral("FrmSenhaTrava"), [](QWidget *pai) { return new TFrmSenhaTrava(999998, pai); });
}
