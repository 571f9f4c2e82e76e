#include "registries/screens/ModulosCadastros.h"

#include "core/screens/RegistroModulos.h"
#include "registries/screens/TFrmPessoaAM.h"

void ligarModulosCadastros(RegistroModulos &registro)
{
    registro.ligar(QStringLiteral("SbPessoaAM"), [](QWidget *pai) { return new TFrmPessoaAM(pai); });
}
