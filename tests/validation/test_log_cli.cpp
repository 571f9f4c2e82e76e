// varquel-cli log: a package's saved log printed as text, grouped like the report, and the
// viewer's messages for a missing file or an empty log. Runs the built program on a fixture
// installation (VARQUEL_HOME names it).
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "validation/LogErros.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The result of one run of varquel-cli: its exit code (-1 until set), and its stdout and stderr
// decoded as UTF-8.
struct Saida {
    int situacao = -1;
    QString padrao;
    QString erro;
};

QString programa()
{
    // The binary is looked up in the src folder that sits next to the test executable's folder in
    // the build tree.
    return QCoreApplication::applicationDirPath() + "/../src/varquel-cli";
}

Saida executar(const QStringList &argumentos)
{
    QProcess p;
    p.start(programa(), argumentos);
    // The wait's result is not checked; a run that hangs or never starts shows up only through the
    // exit code and output compared below.
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

class ComandoLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(programa()).isExecutable())
            GTEST_SKIP() << "varquel-cli não foi construído";
        base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014')");
    }
    void TearDown() override { encerrarDM(); }
    BaseDeTeste base;
};

TEST_F(ComandoLog, EntradasAgrupadasPorArquivoELinha)
{
    // The log is built in this process and saved as the CON package's file, which the separate CLI
    // process then reads.
    iniciarPacoteLog();
    TMSG::Log("Liquidacao", "Erro 12: CPF/CNPJ não informado.", "MÓDULO CONTAS - LIQUIDAÇÃO\r (EMPENHO Nº 7)", 2);
    TMSG::Log("Liquidacao", "Erro 13: data inválida.", "MÓDULO CONTAS", 2);
    TMSG::Log("Pagamento", "REGRA 0001: totais diferentes.", " 1 - Verifique.\r 2 - Gere de novo.", 1);
    encerrarPacoteLog(*pacoteLog("CON"));

    // The package code is given in lowercase, yet it finds the file saved for "CON".
    const Saida s = executar({"log", "--pacote", "con"});
    EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
    // Comparing split lists points at the line that differs. Each \r in a Resolver text starts a
    // new output line that keeps its leading space, so "\r (EMPENHO Nº 7)" prints as "
    // (EMPENHO Nº 7)".
    EXPECT_EQ(s.padrao.split("\n"), QString("Arquivo: Liquidacao\n"
                        "  Linha: 2\n"
                        "    Descrição do Erro:\n"
                        "      Erro 12: CPF/CNPJ não informado.\n"
                        "    Como Resolver:\n"
                        "      MÓDULO CONTAS - LIQUIDAÇÃO\n"
                        "       (EMPENHO Nº 7)\n"
                        "    Descrição do Erro:\n"
                        "      Erro 13: data inválida.\n"
                        "    Como Resolver:\n"
                        "      MÓDULO CONTAS\n"
                        "Arquivo: Pagamento\n"
                        "  Linha: 1\n"
                        "    Descrição do Erro:\n"
                        "      REGRA 0001: totais diferentes.\n"
                        "    Como Resolver:\n"
                        "       1 - Verifique.\n"
                        "       2 - Gere de novo.\n").split("\n"));
}

TEST_F(ComandoLog, MensagensDoVisualizador)
{
    iniciarPacoteLog();
    encerrarPacoteLog(*pacoteLog("TRB"));

    // PAT has no saved log here, so the not-found message goes to stderr and the exit code is 2.
    const Saida ausente = executar({"log", "--pacote", "PAT"});
    EXPECT_EQ(ausente.situacao, 2);
    EXPECT_EQ(ausente.erro, QString::fromUtf8("Atenção: Arquivo de Log não Econtrado!\n"));

    // TRB's log was saved empty: the exit code is 0 and stdout stays empty, while the notice on
    // stderr names the module, with its \r turned into a newline.
    const Saida vazio = executar({"log", "--pacote", "TRB"});
    EXPECT_EQ(vazio.situacao, 0);
    EXPECT_EQ(vazio.erro, QString::fromUtf8("Aviso: Não existe(m) erro(s) para a última geração de arquivos\ndo Módulo Tributário.\n"));
    EXPECT_TRUE(vazio.padrao.isEmpty());

    // An unknown code fails with exit code 2, and the message lists the accepted codes.
    const Saida desconhecido = executar({"log", "--pacote", "XYZ"});
    EXPECT_EQ(desconhecido.situacao, 2);
    EXPECT_TRUE(desconhecido.erro.contains("CAD, PLA, CON")) << desconhecido.erro.toStdString();
}

} // namespace
