// GERA_PATRIMONIO: the layouts of the subject "Patrimônio", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"

// Built once on the first call and shared by reference.
const RotinaAssunto &GERA_PATRIMONIO()
{
    // All twenty entries have built writers. Bem runs first, and it is the writer that
    // ATUALIZA_PT_CADPAT prepares for by filling the missing asset codes before its query. None of
    // these layouts appears in any package list other than the monthly one.
    static const RotinaAssunto rotina{QStringLiteral("GERA_PATRIMONIO"), QStringLiteral("PAT"), QStringLiteral("Patrimônio"), {
        escritor("Bem", Bem),
        escritor("BemCisaoFusao", BemCisaoFusao),
        escritor("SaldoAnteriorBem", SaldoAnteriorBem),
        escritor("TombamentoBem", TombamentoBem),
        escritor("PropriedadeBemTerceiro", PropriedadeBemTerceiro),
        escritor("BaixaPropriedadeBemTerceiro", BaixaPropriedadeBemTerceiro),
        escritor("MedidaImovel", MedidaImovel),
        escritor("ImovelXMatricula", ImovelXMatricula),
        escritor("SetorBemPatrimonial", SetorBemPatrimonial),
        escritor("VinculacaoSetor", VinculacaoSetor),
        escritor("LocalizacaoBemMovel", LocalizacaoBemMovel),
        escritor("CoordenadaGeografica", CoordenadaGeografica),
        escritor("VeiculoEquipamento", VeiculoEquipamento),
        escritor("MovimentacaoBem", MovimentacaoBem),
        escritor("EstornoMovimentacaoBem", EstornoMovimentacaoBem),
        escritor("EmpenhoBemPatrimonial", EmpenhoBemPatrimonial),
        escritor("EstornoEmpenhoBemPatrimonial", EstornoEmpenhoBemPatrimonial),
        escritor("InventarioBem", InventarioBem),
        escritor("LocalizacaoImovel", LocalizacaoImovel),
        escritor("TerrenoXEdificacao", TerrenoXEdificacao),
    }};
    return rotina;
}
