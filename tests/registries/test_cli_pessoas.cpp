// varquel-cli pessoas --importar on a fixture installation: the same registry rows and counts
// as the screen's engine, status 1 when candidates were rejected; bad options exit 2.
#include "BasePessoas.h"

#include "support/ExecucaoCli.h"

namespace {

class PessoasCli : public BasePessoas {
protected:
    using Saida = SaidaCli;
    // Runs the built CLI with "pessoas" placed before the given arguments.
    Saida rodar(const QStringList &argumentos) { return rodarCli(base, QStringList{"pessoas"} + argumentos); }

    void SetUp() override
    {
        BasePessoas::SetUp();
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
    }
};

TEST_F(PessoasCli, ImportaTodasAsOrigensEImprimeAsContagens)
{
    fontesDeExemplo();
    const Saida s = rodar({"--importar"});

    // Status 1 because four candidates were rejected.
    EXPECT_EQ(s.situacao, 1) << s.erro.toStdString();
    // Counts for included, already registered and rejected. Each rejection line gives the origin,
    // document, name and reason.
    EXPECT_EQ(s.padrao, "Pessoas incluídas: 11\n"
                        "Já cadastradas (mantidas como estão): 2\n"
                        "Rejeitadas: 4\n"
                        "  DE 12345678900 CPF ERRADO: CPF inválido\n"
                        "  DE 12345678909 JOSÉ EMPRESA: CNPJ inválido\n"
                        "  DE 39053344705 REPETIDO A: documento repetido nesta origem\n"
                        "  DE 39053344705 REPETIDO B: documento repetido nesta origem\n");
    EXPECT_EQ(registro(), registroEsperado);
}

TEST_F(PessoasCli, UmaOrigemSoEOpcoesInvalidas)
{
    fontesDeExemplo();
    // --origem fe imports that source only. Its person is saved with FOLHA_INCORP 'S' and a null
    // CEP, which COALESCE shows as empty.
    const Saida folha = rodar({"--importar", "--origem", "fe"});
    EXPECT_EQ(folha.situacao, 0) << folha.erro.toStdString();
    EXPECT_TRUE(folha.padrao.startsWith("Pessoas incluídas: 1\n"));
    EXPECT_EQ(linhas("SELECT DOC, FOLHA_INCORP, COALESCE(CEP, '') FROM PR_PESSOAAM WHERE DOC = '62648716050'"),
              QStringList{"62648716050|S|"});

    // Every bad use exits with status 2: no --importar, an unknown origin, or an unknown option.
    const Saida semImportar = rodar({});
    EXPECT_EQ(semImportar.situacao, 2);
    EXPECT_TRUE(semImportar.erro.contains("Informe --importar")) << semImportar.erro.toStdString();

    const Saida origem = rodar({"--importar", "--origem", "XX"});
    EXPECT_EQ(origem.situacao, 2);
    EXPECT_TRUE(origem.erro.contains("Origem desconhecida: XX")) << origem.erro.toStdString();

    const Saida opcao = rodar({"--importar", "--todas"});
    EXPECT_EQ(opcao.situacao, 2);
    EXPECT_TRUE(opcao.erro.contains("Opção desconhecida para pessoas: --todas")) << opcao.erro.toStdString();
}

} // namespace
