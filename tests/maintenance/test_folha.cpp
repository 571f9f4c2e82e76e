// The payroll import on a fixture database: the file is checked whole (each malformed line
// named, nothing imported), the marked rows with a commitment are summed per commitment and
// person and written in one transaction, a file imported again replaces its earlier rows, and
// new workers join the person registry.
#include "maintenance/folha/ImportacaoFolha.h"

#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <gtest/gtest.h>

namespace {

// A payroll file: the header, then one commitment entry per sheet with its workers. Each
// worker takes one line, so the line numbers in the expected problems are easy to follow:
// line 1 the declaration, 2 the root, 3 to 5 the header, 6 the unit, 7 the first entry's
// values, then one line per worker.
QByteArray arquivo(const QString &cabecalho, const QStringList &empenhos)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KOR>\n") + cabecalho
                  + QStringLiteral("<Unidade><codigo>1</codigo><nome>PREFEITURA</nome>\n");
    for (const QString &e : empenhos)
        xml += e;
    return (xml + QStringLiteral("</Unidade>\n</KOR>\n")).toUtf8();
}

const QString cabecalhoMarco = QStringLiteral("<versaoKOR>1.0</versaoKOR><codigo>1</codigo>\n"
                                              "<mes>03</mes><ano>2014</ano>\n<ctrlId>7</ctrlId>\n");

QString empenho(const char *ficha, const QStringList &trabalhadores)
{
    QString e = QStringLiteral("<Empenho><valor>0</valor><ficha>%1</ficha><elemento>31</elemento><desdobro>90</desdobro>"
                               "<subdesdobro>11</subdesdobro><vinculo-grupo>01</vinculo-grupo>\n")
                    .arg(QString::fromLatin1(ficha));
    for (const QString &t : trabalhadores)
        e += t + QLatin1Char('\n');
    return e + QStringLiteral("</Empenho>\n");
}

QString trabalhador(const char *cpf, const char *nome, const char *valor)
{
    return QStringLiteral("<trabalhador><registro>1</registro><cpf>%1</cpf><nome>%2</nome><valor>%3</valor></trabalhador>")
        .arg(QString::fromLatin1(cpf), QString::fromUtf8(nome), QString::fromLatin1(valor));
}

class Folha : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral(
            "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (101, 1);"
            "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (102, 2);"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (7, 70, 101);"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (8, 80, 102);"
            "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (2, '39053344705', 'JÁ CADASTRADA')"));
    }
    void TearDown() override { encerrarDM(); }

    // Reads the file, gives every row commitment 70 and imports it.
    ResultadoFolha importar(const QByteArray &xml, int nempg = 70)
    {
        ArquivoFolha a = lerTextoFolha(xml);
        atribuirEmpenho(a.linhas, DM().Conexao, nempg);
        return importarFolha(DM().Conexao, a);
    }

    QStringList folha()
    {
        return base.linhas("SELECT PKEMP, DOC, NOME, EMPRESA, EMPRESA_ORIG, MES, ANO, VALORBRUTO, COALESCE(FOLHA_CTRL_ID, '') "
                           "FROM DESPES_SERVPUB ORDER BY PKEMP, DOC");
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

} // namespace

TEST_F(Folha, LinhasMalformadasSaoNomeadasENadaEImportado)
{
    struct Caso {
        const char *nome;
        QByteArray xml;
        QList<ProblemaFolha> problemas;
    };
    const QString bom = trabalhador("11144477735", "ANA", "100.00");
    const QList<Caso> casos = {
        {"CPF com dígito errado", arquivo(cabecalhoMarco, {empenho("101", {bom, trabalhador("11144477736", "BIA", "1")})}),
         {{9, "CPF inválido (\"11144477736\")"}}},
        {"CPF curto e valor com milhar", arquivo(cabecalhoMarco, {empenho("101", {trabalhador("1114447773", "BIA", "1.000,00")})}),
         {{8, "CPF inválido (\"1114447773\")"}, {8, "valor inválido (\"1.000,00\")"}}},
        {"sem nome, valor negativo", arquivo(cabecalhoMarco, {empenho("101", {bom, bom, trabalhador("52998224725", "", "-5")})}),
         {{10, "trabalhador sem nome"}, {10, "valor inválido (\"-5\")"}}},
        {"ficha que não é número", arquivo(cabecalhoMarco, {empenho("1O1", {bom})}), {{7, "ficha inválida (\"1O1\")"}}},
        {"mês 13 no cabeçalho", arquivo(QString(cabecalhoMarco).replace("<mes>03", "<mes>13"), {empenho("101", {bom})}),
         {{4, "mês inválido (\"13\")"}}},
        {"XML cortado", arquivo(cabecalhoMarco, {empenho("101", {bom})}).replace("</KOR>", "</KR>"),
         {{11, "o arquivo não é um XML válido (Opening and ending tag mismatch.)"}}},
        {"nenhum trabalhador", arquivo(cabecalhoMarco, {empenho("101", {})}), {{0, "o arquivo não tem nenhum trabalhador"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoFolha r = importar(c.xml);
        EXPECT_FALSE(r.concluida);
        EXPECT_EQ(r.problemas, c.problemas) << textoProblemas(r.problemas).join('\n').toStdString();
        EXPECT_TRUE(folha().isEmpty());
    }
    EXPECT_EQ(textoProblemas({{9, "CPF inválido (\"1\")"}, {0, "o arquivo não tem nenhum trabalhador"}}),
              (QStringList{"Linha 9: CPF inválido (\"1\")", "o arquivo não tem nenhum trabalhador"}));
}

TEST_F(Folha, ImportaSomandoPorEmpenhoEPessoaESemDuplicarAoRepetir)
{
    const QByteArray xml = arquivo(cabecalhoMarco, {empenho("101", {trabalhador("11144477735", "ANA LIMA", "1250.00"),
                                                                     trabalhador("39053344705", "BRUNO", "980.50"),
                                                                     trabalhador("11144477735", "ANA LIMA", "100.25")})});
    const QStringList esperada{"7|11144477735|ANA LIMA|1|1|03|2014|1350,25|7", "7|39053344705|BRUNO|1|1|03|2014|980,5|7"};

    const ResultadoFolha primeira = importar(xml);
    ASSERT_TRUE(primeira.concluida) << textoProblemas(primeira.problemas).join('\n').toStdString();
    EXPECT_EQ(primeira.incluidas, 2);
    EXPECT_EQ(primeira.pessoas, 1);
    EXPECT_EQ(folha(), esperada);
    EXPECT_EQ(base.linhas("SELECT TIPODOC, DOC, NOME, TRIM(COALESCE(FOLHA_INCORP, '')) FROM PR_PESSOAAM ORDER BY DOC"),
              (QStringList{"2|11144477735|ANA LIMA|S", "2|39053344705|JÁ CADASTRADA|"}));

    const ResultadoFolha segunda = importar(xml);
    ASSERT_TRUE(segunda.concluida);
    EXPECT_EQ(segunda.substituidas, 2);
    EXPECT_EQ(segunda.pessoas, 0);
    EXPECT_EQ(folha(), esperada);  // the same rows, the amounts not doubled
}

TEST_F(Folha, LinhasSemEmpenhoFicamDeForaEUmaRecusaNaoGravaNada)
{
    // A row typed by hand for the same commitment and person has the imported amount added.
    base.executar("INSERT INTO DESPES_SERVPUB (PKEMP, DOC, EMPRESA, EMPRESA_ORIG, MES, ANO, VALORBRUTO) "
                  "VALUES (7, '39053344705', 1, 1, '03', '2014', 20)");
    ArquivoFolha a = lerTextoFolha(arquivo(cabecalhoMarco, {empenho("101", {trabalhador("39053344705", "BRUNO", "980.50")}),
                                                             empenho("102", {trabalhador("52998224725", "CAIO", "10")})}));
    ASSERT_TRUE(a.problemas.isEmpty());
    ASSERT_TRUE(atribuirEmpenho(a.linhas, DM().Conexao, 70, 101));
    EXPECT_FALSE(atribuirEmpenho(a.linhas, DM().Conexao, 99));  // no such commitment
    const ResultadoFolha r = importarFolha(DM().Conexao, a);
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(r.ignoradas, 1);
    EXPECT_EQ(r.atualizadas, 1);
    EXPECT_EQ(folha(), QStringList{"7|39053344705|BRUNO|1|1|03|2014|1000,5|7"});

    // A sheet with no allocation would leave its row without an entity: nothing is imported.
    base.executar("DELETE FROM DESDIS WHERE FICHA = 102");
    ArquivoFolha b = lerTextoFolha(arquivo(QString(cabecalhoMarco).replace("<ctrlId>7", "<ctrlId>8"),
                                           {empenho("101", {trabalhador("11144477735", "ANA", "5")}),
                                            empenho("102", {trabalhador("52998224725", "CAIO", "10")})}));
    atribuirEmpenho(b.linhas, DM().Conexao, 80);
    const ResultadoFolha recusa = importarFolha(DM().Conexao, b);
    EXPECT_FALSE(recusa.concluida);
    EXPECT_EQ(recusa.problemas,
              (QList<ProblemaFolha>{{11, "a ficha 102 não existe (sem ela o registro fica sem empresa)"}}));
    EXPECT_EQ(folha(), QStringList{"7|39053344705|BRUNO|1|1|03|2014|1000,5|7"});
}
