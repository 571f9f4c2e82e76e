// varquel-cli diario on a fixture installation: the file list, the groups and the folder on
// standard output with exit 0; options it cannot use and ranges it refuses exit 2 with a
// message that says what to do, and write nothing.
#include "BaseDiaria.h"

#include "support/ExecucaoCli.h"

namespace {

// Fixture for the command-line program: every test starts from the daily base with one commitment
// and one procurement process already in place, and talks to the CLI only through rodar.
class DiarioCli : public BaseDiaria {
protected:
    void SetUp() override
    {
        BaseDiaria::SetUp();
        // Without the CLI binary the test is reported as skipped, not failed.
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
        // Sets USUARIO_BANCO in the fixture's ini to the test user before any run of the CLI.
        base.definirIni(QStringLiteral("USUARIO_BANCO"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("VARQUEL2013"));
        // Both rows fall inside 01/03/2014 to 07/03/2014, the range the passing test asks for:
        // commitment 5 of sheet 101 on 2014-03-03 and process 1 on 2014-03-02.
        empenho(1, 5, 101, "2014-03-03", "1000.00");
        processo(1, "2014-03-02", "PREGÃO PRESENCIAL");
    }
    // The "diario" subcommand is put first, so each case lists only its options; the result
    // carries the exit code (situacao), standard output (padrao) and standard error (erro).
    SaidaCli rodar(const QStringList &argumentos) { return rodarCli(base, QStringList{"diario"} + argumentos); }
};

TEST_F(DiarioCli, GeraOsLayoutsPedidosEImprimeListaGruposEPasta)
{
    // --layouts limits the run to these two layouts; the folder listing below shows that no other
    // file is written.
    const SaidaCli s = rodar({"--entidade", "1", "--de", "01/03/2014", "--ate", "07/03/2014", "--pasta", pedido.pasta,
                              "--layouts", "Empenho,NumeroLicitacao"});

    EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
    EXPECT_EQ(conteudo("Empenho.txt"), linhas({"1001|000000005|2014|1001|0000000001000.00|"}));
    EXPECT_EQ(conteudo("NumeroLicitacao.txt"), linhas({"1001|1/2014|2014|6|1|"}));
    EXPECT_EQ(QDir(pedido.pasta).entryList(QDir::Files), QStringList({"Empenho.txt", "NumeroLicitacao.txt"}));
    const QStringList saida = s.padrao.split('\n', Qt::SkipEmptyParts);
    // Seven non-empty lines: one per written file (0 and 1), one per group (2 to 5, in group
    // order) and the folder line (6).
    ASSERT_EQ(saida.size(), 7) << s.padrao.toStdString();
    EXPECT_TRUE(saida[0].startsWith("Empenho.txt ")) << saida[0].toStdString();
    EXPECT_TRUE(saida[0].contains("Arquivo Gerado com Sucesso"));
    EXPECT_TRUE(saida[1].startsWith("NumeroLicitacao.txt "));
    // simplified collapses the spacing between columns; the registry group is "Não Gerado" because
    // neither requested layout belongs to it.
    EXPECT_EQ(saida[2].simplified(), QString("Tabelas Cadastrais Não Gerado"));
    EXPECT_EQ(saida[4].simplified(), QString("Módulo Contábil Sem Erros"));
    // The folder is printed as an absolute path with the platform's separators.
    EXPECT_EQ(saida[6], "Arquivos em: " + QDir::toNativeSeparators(QDir(pedido.pasta).absolutePath()));
}

// One refused command line: nome names the test instance, argumentos are the options, mensagem is
// a piece that standard error must contain.
struct CasoLinha {
    const char *nome;
    QStringList argumentos;
    const char *mensagem;
};

// Lets gtest show a failing case by its name instead of the bytes of the struct.
void PrintTo(const CasoLinha &c, std::ostream *os) { *os << c.nome; }

class LinhasRecusadas : public DiarioCli, public ::testing::WithParamInterface<CasoLinha> {};

TEST_P(LinhasRecusadas, SaemComDoisEDizemOQueFazer)
{
    QStringList argumentos = GetParam().argumentos;
    // "PASTA" stands for the fixture's folder, which is known only after SetUp; SemPasta has no
    // such argument, so --pasta stays missing there.
    argumentos.replaceInStrings("PASTA", pedido.pasta);

    const SaidaCli s = rodar(argumentos);

    // Each refusal exits 2, prints nothing on standard output and leaves the folder empty,
    // although the fixture has rows the run could write.
    EXPECT_EQ(s.situacao, 2);
    EXPECT_TRUE(s.erro.contains(QString::fromUtf8(GetParam().mensagem))) << s.erro.toStdString();
    EXPECT_EQ(s.padrao, "");
    EXPECT_TRUE(QDir(pedido.pasta).entryList(QDir::Files).isEmpty());
}

// Instances are named after nome; ForaDoExercicio uses 2013 dates against the 2014 base, and
// OpcaoDesconhecida only checks that the message names --mes.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasRecusadas,
    ::testing::Values(
        CasoLinha{"DataInvalida", {"--entidade", "1", "--de", "31/02/2014", "--ate", "07/03/2014", "--pasta", "PASTA"},
                  "Data inválida em --de: \"31/02/2014\". Informe a data como DD/MM/AAAA, por exemplo 01/03/2014."},
        CasoLinha{"DataNoFormatoErrado", {"--entidade", "1", "--de", "01/03/2014", "--ate", "2014-03-07", "--pasta", "PASTA"},
                  "Data inválida em --ate"},
        CasoLinha{"SemPasta", {"--entidade", "1", "--de", "01/03/2014", "--ate", "07/03/2014"},
                  "Informe --pasta DIR (veja varquel-cli diario --help)."},
        CasoLinha{"FimAntesDoInicio", {"--entidade", "1", "--de", "07/03/2014", "--ate", "01/03/2014", "--pasta", "PASTA"},
                  "A Data Final (01/03/2014) é anterior à Data Inicial (07/03/2014)."},
        CasoLinha{"ForaDoExercicio", {"--entidade", "1", "--de", "01/03/2013", "--ate", "07/03/2013", "--pasta", "PASTA"},
                  "sai do exercício 2014 da base de dados"},
        CasoLinha{"LayoutDeOutroPacote",
                  {"--entidade", "1", "--de", "01/03/2014", "--ate", "07/03/2014", "--pasta", "PASTA", "--layouts",
                   "Empenho,SituacaoLicitacao"},
                  "Layout desconhecido no pacote diário: SituacaoLicitacao."},
        CasoLinha{"SoLayoutsPendentes",
                  {"--entidade", "1", "--de", "01/03/2014", "--ate", "07/03/2014", "--pasta", "PASTA", "--layouts",
                   "PessoaAM"},
                  "Nenhum layout de --layouts é gerado por esta versão: PessoaAM."},
        CasoLinha{"OpcaoDesconhecida",
                  {"--entidade", "1", "--mes", "03", "--de", "01/03/2014", "--ate", "07/03/2014", "--pasta", "PASTA"},
                  "--mes"}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
