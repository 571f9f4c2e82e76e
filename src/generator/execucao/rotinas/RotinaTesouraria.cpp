// GERA_TESOURARIA: the layouts of the subject "Tesouraria", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"

// Built once, on the first call, as a function-local static; every later call returns the same
// object, which lives until the program ends.
const RotinaAssunto &GERA_TESOURARIA()
{
    // After the routine's name, short code and subject label, each escritor entry pairs the name a
    // layout is written under with the function that writes it. The list order is the run order,
    // so moving an entry changes when that file is produced. The ConciliacaoBancaria file comes
    // from ConciliacaoBancaria2014.
    static const RotinaAssunto rotina{QStringLiteral("GERA_TESOURARIA"), QStringLiteral("TES"), QStringLiteral("Tesouraria"), {
        escritor("ContaBancaria", ContaBancaria),
        escritor("SaldoAnteriorContaBancaria", SaldoAnteriorContaBancaria),
        escritor("SaldoAnteriorCaixa", SaldoAnteriorCaixa),
        escritor("MovimentoDiarioCaixa", MovimentoDiarioCaixa),
        escritor("MovimentoDiarioContaBancaria", MovimentoDiarioContaBancaria),
        escritor("ContaBancariaCredor", ContaBancariaCredor),
        escritor("DesativacaoContaBancaria", DesativacaoContaBancaria),
        escritor("ReversaoDesativacaoContaBancaria", ReversaoDesativacaoContaBancaria),
        escritor("ResponsavelContaBancaria", ResponsavelContaBancaria),
        escritor("BaixaResponsavelContaBancaria", BaixaResponsavelContaBancaria),
        escritor("MovimentoMensalContaBancaria", MovimentoMensalContaBancaria),
        escritor("EstornoMovimentoDiarioContaBancaria", EstornoMovimentoDiarioContaBancaria),
        escritor("SaldoMensalExtratoBancario", SaldoMensalExtratoBancario),
        escritor("EstornoMovimentoDiarioCaixa", EstornoMovimentoDiarioCaixa),
        escritor("CompensacaoMovimento", CompensacaoMovimento),
        // Waits for the reconciliation items of the chronological update (VARQUEL_CONCILIACAO).
        escritor("ConciliacaoBancaria", ConciliacaoBancaria2014),
        escritor("RegularizacaoMovimentoDiarioContaBancaria", RegularizacaoMovimentoDiarioContaBancaria),
    }};
    return rotina;
}
