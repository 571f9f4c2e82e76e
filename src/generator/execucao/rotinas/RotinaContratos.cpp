// GERA_CONTRATOS: the layouts of the subject "Contratos", in run order.
#include "generator/execucao/RotinasAssunto.h"

// Built once on the first call and shared by reference, like the other routines.
const RotinaAssunto &GERA_CONTRATOS()
{
    // All eighteen entries are pending, so this routine writes no file. Each selected layout is
    // only added to the pending list, and the general progress still advances by one for it.
    static const RotinaAssunto rotina{QStringLiteral("GERA_CONTRATOS"), QStringLiteral("CTR"), QStringLiteral("Contratos"), {
        pendente("Contrato"),
        pendente("ContratoXConvenio"),
        pendente("ParteContrato"),
        pendente("ValorContratado"),
        pendente("RecursoOrcamentarioContrato"),
        pendente("ContratoXLicitacao"),
        pendente("NumeroAditivoContrato"),
        pendente("AditivoContrato"),
        pendente("AditivoValorContrato"),
        pendente("AditivoPrazoContrato"),
        pendente("AditivoCessaoContrato"),
        pendente("AditivoSubContratacao"),
        pendente("AditivoRescisaoContrato"),
        pendente("AditivoRedimensionamentoContrato"),
        pendente("OutroAditivoContrato"),
        pendente("PublicacaoContrato"),
        pendente("PublicacaoAditivoContrato"),
        pendente("ContratoXConvenioSIT"),
    }};
    return rotina;
}
