// GERA_TESOURARIA: the layouts of the subject "Tesouraria", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_TESOURARIA()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_TESOURARIA"), QStringLiteral("TES"), QStringLiteral("Tesouraria"), {
        pendente("ContaBancaria"),
        pendente("SaldoAnteriorContaBancaria"),
        pendente("SaldoAnteriorCaixa"),
        pendente("MovimentoDiarioCaixa"),
        pendente("MovimentoDiarioContaBancaria"),
        pendente("ContaBancariaCredor"),
        pendente("DesativacaoContaBancaria"),
        pendente("ReversaoDesativacaoContaBancaria"),
        pendente("ResponsavelContaBancaria"),
        pendente("BaixaResponsavelContaBancaria"),
        pendente("MovimentoMensalContaBancaria"),
        pendente("EstornoMovimentoDiarioContaBancaria"),
        pendente("SaldoMensalExtratoBancario"),
        pendente("EstornoMovimentoDiarioCaixa"),
        pendente("CompensacaoMovimento"),
        pendente("ConciliacaoBancaria"),
        pendente("RegularizacaoMovimentoDiarioContaBancaria"),
    }};
    return rotina;
}
