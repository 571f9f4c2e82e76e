// GERA_OBRAS: the layouts of the subject "Obras Públicas", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_OBRAS()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_OBRAS"), QStringLiteral("OBR"), QStringLiteral("Obras Públicas"), {
        pendente("EmpenhoXIntervencao"),
        pendente("AssociacaoLocalidadeAnterior"),
        pendente("AssociacaoIntervencaoAnterior"),
        pendente("Intervencao"),
        pendente("IntervencaoXBem"),
        pendente("ResponsabilidadeTecnica"),
        pendente("PlanilhaOrcamento"),
        pendente("MatriculaINSS"),
        pendente("CancelamentoMatriculaINSS"),
        pendente("CNDObra"),
        pendente("Acompanhamento"),
        pendente("Medicao"),
        pendente("PlanilhaExecucaoIndiretaContrato"),
        pendente("PlanilhaExecucaoIndiretaAditivo"),
        pendente("ExecucaoIndiretaContrato"),
        pendente("ExecucaoIndiretaAditivo"),
        pendente("Paralisacao"),
        pendente("DocumentoAcompanhamento"),
        pendente("AcaoXIntervencao"),
    }};
    return rotina;
}
