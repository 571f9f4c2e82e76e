/*
 * Ties each registry screen's name to a factory in the module registry, so a screen is created
 * only when the registry calls its factory.
 */
#include "registries/screens/ModulosCadastros.h"

#include "core/screens/RegistroModulos.h"
#include "registries/screens/TFrmLeiAto.h"
#include "registries/screens/TFrmLeiDiarias.h"
#include "registries/screens/TFrmLeisDiversas.h"
#include "registries/screens/TFrmOrgaoOficial.h"
#include "registries/screens/TFrmPessoaAM.h"

void ligarModulosCadastros(RegistroModulos &registro)
{
    // Each factory builds a new window, parented to the widget it is handed, every time it is
    // called.
    registro.ligar(QStringLiteral("SbPessoaAM"), [](QWidget *pai) { return new TFrmPessoaAM(pai); });
    registro.ligar(QStringLiteral("SbLeiAto"), [](QWidget *pai) { return new TFrmLeiAto(pai); });
    registro.ligar(QStringLiteral("SbLeiDiaria"), [](QWidget *pai) { return new TFrmLeiDiarias(pai); });
    registro.ligar(QStringLiteral("SbLeiDiversa"), [](QWidget *pai) { return new TFrmLeisDiversas(pai); });
    registro.ligar(QStringLiteral("SbOrgaoOficial"), [](QWidget *pai) { return new TFrmOrgaoOficial(pai); });
}
