// GERA_FOLHA: the layouts of the subject "Folha de Pagamento", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_FOLHA()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_FOLHA"), QStringLiteral("FOL"), QStringLiteral("Folha de Pagamento"), {
        pendente("FolhaXEmpenho"),
        pendente("FolhaXPagamento"),
        pendente("PrevidenciaXEmpenho"),
    }};
    return rotina;
}
