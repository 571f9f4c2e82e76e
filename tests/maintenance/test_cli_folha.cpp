// varquel-cli folha --importar on a fixture installation: a good file is imported (and imported
// again without doubling), a malformed one is refused line by line with status 1 and nothing
// imported, bad options and files exit 2 with a message that says what to do.
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The fixture adds ficha 101 and commitment 70 (PKEMP 7) for the files to be imported against.
class FolhaCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping inside SetUp keeps the test body from running when the program binary is
        // absent.
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
        base.executar(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (101, 1);"
                                     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (7, 70, 101)"));
    }
    void TearDown() override { encerrarDM(); }

    // A payroll file of two workers (the second's CPF given), written under `nome`.
    QString arquivo(const char *cpfSegundo, const QString &nome = QStringLiteral("KOR_FOLHA_201403.XML"))
    {
        // The default name begins with KOR_FOLHA_. The case that writes the same content as
        // FOLHA.XML is refused as an invalid file.
        const QString caminho = base.pasta() + nome;
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KOR>\n<mes>03</mes><ano>2014</ano><ctrlId>7</ctrlId>\n"
                               "<Unidade>\n<Empenho><ficha>101</ficha><elemento>31</elemento>\n"
                               "<trabalhador><cpf>11144477735</cpf><nome>ANA LIMA</nome><valor>1250.00</valor></trabalhador>\n"
                               "<trabalhador><cpf>%1</cpf><nome>BRUNO</nome><valor>980.50</valor></trabalhador>\n"
                               "</Empenho>\n</Unidade>\n</KOR>\n")
                    .arg(QString::fromLatin1(cpfSegundo))
                    .toUtf8());
        return caminho;
    }

    // Every run gets the "folha" subcommand in front of the test's own arguments.
    SaidaCli rodar(const QStringList &argumentos) { return rodarCli(base, QStringList{"folha"} + argumentos); }

    QStringList folha() { return base.linhas("SELECT PKEMP, DOC, VALORBRUTO FROM DESPES_SERVPUB ORDER BY DOC"); }

    BaseDeTeste base;
};

} // namespace

TEST_F(FolhaCli, ImportaEDeNovoSemDobrar)
{
    const QString caminho = arquivo("39053344705");
    // The same file is imported twice, and after each run the table must hold the same two rows.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const SaidaCli s = rodar({"--importar", caminho, "--empenho", "70"});
        EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
        EXPECT_TRUE(s.padrao.startsWith("Arquivo de folha ID 7 de 03/2014: 2 trabalhador(es)\n")) << s.padrao.toStdString();
        EXPECT_TRUE(s.padrao.endsWith("Fim da importação!\n"));
        // The rows read back show the amount 980.50 as "980,5".
        EXPECT_EQ(folha(), (QStringList{"7|11144477735|1250", "7|39053344705|980,5"}));
    }
}

TEST_F(FolhaCli, ArquivoMalformadoNadaImportaEOpcoesRuinsSaemComDois)
{
    // 39053344706 differs from the valid 39053344705 only in its last check digit.
    const SaidaCli malformado = rodar({"--importar", arquivo("39053344706"), "--empenho", "70"});
    EXPECT_EQ(malformado.situacao, 1);
    EXPECT_EQ(malformado.erro, "Linha 7: CPF inválido (\"39053344706\")\n"
                               "Nenhum registro foi importado: corrija o arquivo e importe de novo.\n");
    EXPECT_TRUE(folha().isEmpty());

    struct Caso {
        QStringList argumentos;
        const char *mensagem;
    };
    // A well-formed file is used, so each exit status 2 comes from the options or the file path
    // alone.
    const QString bom = arquivo("39053344705");
    const QList<Caso> casos = {
        {{"--empenho", "70"}, "Informe --importar ARQUIVO"},
        {{"--importar", bom}, "Informe --empenho"},
        {{"--importar", bom, "--empenho", "99"}, "O empenho número 99 não existe"},
        {{"--importar", bom, "--empenho", "101=70=1"}, "Valor inválido em --empenho: \"101=70=1\""},
        {{"--importar", arquivo("39053344705", "FOLHA.XML"), "--empenho", "70"}, "arquivo de incorporação é inválido"},
        {{"--importar", base.pasta() + "KOR_NAO_EXISTE.XML", "--empenho", "70"}, "não foi encontrado no caminho"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        const SaidaCli s = rodar(c.argumentos);
        EXPECT_EQ(s.situacao, 2);
        EXPECT_TRUE(s.erro.contains(QString::fromUtf8(c.mensagem))) << s.erro.toStdString();
    }
    // No refused run, whatever its reason, leaves any payroll row behind.
    EXPECT_TRUE(folha().isEmpty());
}
