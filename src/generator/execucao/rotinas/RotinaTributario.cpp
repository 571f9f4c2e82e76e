// GERA_TRIBUTARIO: the layouts of the subject "Tributário", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_TRIBUTARIO()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_TRIBUTARIO"), QStringLiteral("TRB"), QStringLiteral("Tributário"), {
        pendente("DiarioArrecadacao"),
        pendente("EstornoDiarioArrecadacao"),
    }};
    return rotina;
}
