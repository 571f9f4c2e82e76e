// GERA_CONTROLE: the layouts of the subject "Controle Interno", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_CONTROLE()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_CONTROLE"), QStringLiteral("INT"), QStringLiteral("Controle Interno"), {
        pendente("HodometroHorimetro"),
        pendente("ConsumoCombustivel"),
        pendente("EntradaExtraCombustivel"),
        pendente("SaidaExtraCombustivel"),
        pendente("EstoqueCombustivel"),
    }};
    return rotina;
}
