// varquel-cli leis --atualizar on a fixture installation: the registry the screen's refresh
// makes, the counts, status 1 while an act is left out; a second run adds nothing.
#include "BaseLeis.h"

#include "support/ExecucaoCli.h"

namespace {

// Runs the built CLI with "leis" placed before the given arguments, against this fixture's
// database.
class LeisCli : public BaseLeis {
protected:
    SaidaCli rodar(const QStringList &argumentos) { return rodarCli(base, QStringList{"leis"} + argumentos); }

    // The base SetUp runs first. GTEST_SKIP inside SetUp skips the test body when the program was
    // not built.
    void SetUp() override
    {
        BaseLeis::SetUp();
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
    }
};

TEST_F(LeisCli, AtualizaEImprimeAsContagensDuasVezes)
{
    fontesDeExemplo();
    const SaidaCli primeira = rodar({"--atualizar"});
    // Status 1 because one act is left out. stderr is printed if the check fails.
    EXPECT_EQ(primeira.situacao, 1) << primeira.erro.toStdString();
    EXPECT_EQ(primeira.padrao, "Leis e atos incluídos: 15\n"
                               "Mantidos (com o mesmo código): 0\n"
                               "Retirados (leis do PPA que não existem mais no VORN): 0\n"
                               "Não incluídos: 1\n"
                               "  TABAUTORIZADOR 12/2014: o código do ato no cadastro de origem não é um número inteiro\n");

    // Updating the PORT of the TABAUTORIZADOR row for organ '003' lets the act that was left out
    // enter. The second run then adds 1, keeps 15 and exits 0.
    base.executar("UPDATE TABAUTORIZADOR SET PORT = '16' WHERE ORGAO = '003'");
    const SaidaCli segunda = rodar({"--atualizar"});
    EXPECT_EQ(segunda.situacao, 0) << segunda.erro.toStdString();
    EXPECT_TRUE(segunda.padrao.startsWith("Leis e atos incluídos: 1\nMantidos (com o mesmo código): 15\n"))
        << segunda.padrao.toStdString();
    // A third run finds nothing new: it adds 0 and keeps 16.
    const SaidaCli terceira = rodar({"--atualizar"});
    EXPECT_TRUE(terceira.padrao.startsWith("Leis e atos incluídos: 0\nMantidos (com o mesmo código): 16\n"))
        << terceira.padrao.toStdString();
    QStringList esperado = leisEAtosEsperados;
    // The act that entered late gets code 16, the next after the 15 already given.
    esperado << ("16|16|16|TABAUTORIZADOR|6|Portaria|62|Nomeação/Designação ou Baixa dos Secretários Municipais"
                       "|2014|04/01/2014|2014|Cadastro de Autorizador de Despesa por Unidade|N|N");
    EXPECT_EQ(registro(), esperado);
}

TEST_F(LeisCli, OpcoesInvalidas)
{
    // With no options the status is 2 with a hint. An unknown option also gives 2 and names the
    // option.
    const SaidaCli semAtualizar = rodar({});
    EXPECT_EQ(semAtualizar.situacao, 2);
    EXPECT_TRUE(semAtualizar.erro.contains("Informe --atualizar")) << semAtualizar.erro.toStdString();

    const SaidaCli opcao = rodar({"--atualizar", "--todas"});
    EXPECT_EQ(opcao.situacao, 2);
    EXPECT_TRUE(opcao.erro.contains("Opção desconhecida para leis: --todas")) << opcao.erro.toStdString();
}

} // namespace
