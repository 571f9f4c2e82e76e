// GERA_TRIBUTARIO: the layouts of the subject "Tributário", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"

const RotinaAssunto &GERA_TRIBUTARIO()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_TRIBUTARIO"), QStringLiteral("TRB"), QStringLiteral("Tributário"), {
        escritor("DiarioArrecadacao", DiarioArrecadacao),
        escritor("EstornoDiarioArrecadacao", EstornoDiarioArrecadacao),
    }};
    return rotina;
}
