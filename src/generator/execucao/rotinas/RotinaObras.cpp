// GERA_OBRAS: the layouts of the subject "Obras Públicas", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/obras/LayoutsObras.h"

// Built once on the first call and shared by reference.
const RotinaAssunto &GERA_OBRAS()
{
    // All nineteen entries have built writers, and none of these layouts appears in any package
    // list other than the monthly one. The order is run order, not tree order: EmpenhoXIntervencao
    // runs before Intervencao, and AcaoXIntervencao runs last.
    static const RotinaAssunto rotina{QStringLiteral("GERA_OBRAS"), QStringLiteral("OBR"), QStringLiteral("Obras Públicas"), {
        escritor("EmpenhoXIntervencao", EmpenhoXIntervencao),
        escritor("AssociacaoLocalidadeAnterior", AssociacaoLocalidadeAnterior),
        escritor("AssociacaoIntervencaoAnterior", AssociacaoIntervencaoAnterior),
        escritor("Intervencao", Intervencao),
        escritor("IntervencaoXBem", IntervencaoXBem),
        escritor("ResponsabilidadeTecnica", ResponsabilidadeTecnica),
        escritor("PlanilhaOrcamento", PlanilhaOrcamento),
        escritor("MatriculaINSS", MatriculaINSS),
        escritor("CancelamentoMatriculaINSS", CancelamentoMatriculaINSS),
        escritor("CNDObra", CNDObra),
        escritor("Acompanhamento", Acompanhamento),
        escritor("Medicao", Medicao),
        escritor("PlanilhaExecucaoIndiretaContrato", PlanilhaExecucaoIndiretaContrato),
        escritor("PlanilhaExecucaoIndiretaAditivo", PlanilhaExecucaoIndiretaAditivo),
        escritor("ExecucaoIndiretaContrato", ExecucaoIndiretaContrato),
        escritor("ExecucaoIndiretaAditivo", ExecucaoIndiretaAditivo),
        escritor("Paralisacao", Paralisacao),
        escritor("DocumentoAcompanhamento", DocumentoAcompanhamento),
        escritor("AcaoXIntervencao", AcaoXIntervencao),
    }};
    return rotina;
}
