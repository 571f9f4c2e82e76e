// GERA_PATRIMONIO: the layouts of the subject "Patrimônio", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_PATRIMONIO()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_PATRIMONIO"), QStringLiteral("PAT"), QStringLiteral("Patrimônio"), {
        pendente("Bem"),
        pendente("BemCisaoFusao"),
        pendente("SaldoAnteriorBem"),
        pendente("TombamentoBem"),
        pendente("PropriedadeBemTerceiro"),
        pendente("BaixaPropriedadeBemTerceiro"),
        pendente("MedidaImovel"),
        pendente("ImovelXMatricula"),
        pendente("SetorBemPatrimonial"),
        pendente("VinculacaoSetor"),
        pendente("LocalizacaoBemMovel"),
        pendente("CoordenadaGeografica"),
        pendente("VeiculoEquipamento"),
        pendente("MovimentacaoBem"),
        pendente("EstornoMovimentacaoBem"),
        pendente("EmpenhoBemPatrimonial"),
        pendente("EstornoEmpenhoBemPatrimonial"),
        pendente("InventarioBem"),
        pendente("LocalizacaoImovel"),
        pendente("TerrenoXEdificacao"),
    }};
    return rotina;
}
