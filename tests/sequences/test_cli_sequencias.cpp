// varquel-cli sequencias on a fixture installation: one line per member and the closing
// message, exit 0; a stop (locked month, gap) exits 2 with its message on standard error.
#include "BaseSequencias.h"

#include "support/ExecucaoCli.h"

namespace {

// Runs the built command-line program on the fixture's database; each test checks the exit status
// and the exact standard output and standard error.
class SequenciasCli : public BaseSequencias {
protected:
    using Saida = SaidaCli;
    Saida rodar(const QStringList &argumentos) { return rodarCli(base, QStringList{"sequencias"} + argumentos); }

    void SetUp() override
    {
        BaseSequencias::SetUp();
        // Skips rather than fails where the program binary is missing.
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
    }
};

TEST_F(SequenciasCli, NumeraOMesEImprimeOResultadoDeCadaMembro)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-01-12");

    // Entity and month are given unpadded, and one member name is in lower case; the output names
    // it in upper case. January 10 and January 12 get numbers 1 and 2 in date order. A member with
    // no rows in the month is reported, not treated as an error.
    const Saida s = rodar({"--entidade", "1", "--mes", "1", "--membros", "atualiza_viewliq_ordcron,ATUALIZA_INTERVENCAO"});

    EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
    EXPECT_EQ(s.padrao, "ATUALIZA_VIEWLIQ_ORDCRON: 2 registro(s), números 1 a 2\n"
                        "ATUALIZA_INTERVENCAO: nenhum registro no mês\n"
                        "Atualização de Códigos Realizada com Sucesso\n");
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "2/1=2"}));
}

TEST_F(SequenciasCli, ParadaSaiComSituacaoDois)
{
    liquidacao(1, 1, "2014-02-10");
    liquidacao(2, 1, "2014-03-12");
    // With the diary locked up to January 31, the January run stops before any member runs, so
    // standard output stays empty.
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-01-31'");

    const Saida travado = rodar({"--entidade", "001", "--mes", "01", "--membros", "todos"});
    EXPECT_EQ(travado.situacao, 2);
    EXPECT_TRUE(travado.erro.contains("Mês já fechado ou enviado ao TCE!!!")) << travado.erro.toStdString();
    EXPECT_EQ(travado.padrao, "");

    // March is asked for while February's liquidation was never numbered. The member is
    // interrupted, and the closing failure message is printed after it.
    const Saida lacuna = rodar({"--entidade", "001", "--mes", "03", "--membros", "ATUALIZA_VIEWLIQ_ORDCRON"});
    EXPECT_EQ(lacuna.situacao, 2);
    EXPECT_TRUE(lacuna.erro.contains("Liquidação com código sequencial nulo para o mês 2")) << lacuna.erro.toStdString();
    EXPECT_EQ(lacuna.padrao, "ATUALIZA_VIEWLIQ_ORDCRON: interrompido: Operation aborted\n"
                             "Ocorreu erro na atualização de sequencias\n");

    const Saida desconhecido = rodar({"--entidade", "001", "--mes", "03", "--membros", "ATUALIZA_NADA"});
    EXPECT_EQ(desconhecido.situacao, 2);
    EXPECT_TRUE(desconhecido.erro.contains("Rotina de sequência desconhecida: ATUALIZA_NADA"));
}

} // namespace
