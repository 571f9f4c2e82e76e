// The checks that find a missing preparation: plan movements and agreement numbers the
// sequence update gives for the month, and the LDO annexes the planning module saves as files.
#include "test_verificacoes_fixture.h"

#include "core/config/CaminhoDB.h"
#include "validation/checks/VerificacoesContabeis.h"
#include "validation/checks/VerificacoesLDO.h"
#include "validation/checks/VerificacoesPPA.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using namespace TMSG;

using Verificacao = std::function<bool(const QString &, const QString &, const QString &)>;

// One plan-movement case: the name the log and the wait window show, the check to run, the table
// that receives a movement row and the subject appended to the resolver text.
struct CasoMovimento {
    const char *arquivo;
    Verificacao verificar;
    const char *tabela;
    const char *colunas;  // the other key columns of a movement row, and their values
    const char *valores;
    // Suffix of the expected resolver text, after "ATU. SEQUÊNCIAS - ".
    const char *assunto;
};

// All three cases run through the same test body below.
const CasoMovimento movimentos[] = {
    {"MovimentoPrograma", MovimentoPrograma_MSG, "PR_MOVIMENTOPROGRAMA", "PROGRAMA, CODLEI", "'0010', 1",
     "MOVIMENTO PROGRAMA"},
    {"MovimentoIndicador", MovimentoIndicador_INCONS, "PR_MOVIMENTOINDICADOR", "CODMETA, CODLEI", "5, 1",
     "MOVIMENTO INDICADOR"},
    {"MovimentoAcao", MovimentoAcao_MSG, "PR_MOVIMENTOACAO", "CODACAO, CODLEI", "3, 1", "MOVIMENTO AÇÃO"},
};

class Preparacao : public VerificacaoNoBanco {
protected:
    // Builds one movement row with the entity code in IDPESSOA and the month in SEQ_ORDCRO. For
    // example, the program case with "1001" and 3 gives INSERT INTO PR_MOVIMENTOPROGRAMA
    // (IDPESSOA, SEQ_ORDCRO, PROGRAMA, CODLEI) VALUES ('1001', 3, '0010', 1).
    void inserirMovimento(const CasoMovimento &c, const char *idpessoa, int mes)
    {
        base.executar(QString("INSERT INTO %1 (IDPESSOA, SEQ_ORDCRO, %2) VALUES ('%3', %4, %5)")
                          .arg(c.tabela, c.colunas, idpessoa, QString::number(mes), c.valores));
    }
};

TEST_F(Preparacao, MovimentosDoPlanoSemAtualizacaoDoMes)
{
    for (const CasoMovimento &c : movimentos) {
        SCOPED_TRACE(c.arquivo);
        // Clears the log and recorded windows from the previous case. The database is not reset,
        // but each case writes to its own table.
        recomecar();
        // True means the check found that the month's sequence update is missing.
        EXPECT_TRUE(c.verificar("1001", "'03'", "2014"));
        ASSERT_EQ(entradas().size(), 1);
        EXPECT_EQ(entradas()[0].arquivo, c.arquivo);
        EXPECT_EQ(entradas()[0].descricao, "Atualização de código sequencial para o arquivo não foi realizado.");
        EXPECT_EQ(entradas()[0].resolver,
                  std::string("Execute o procedimento de atualização de sequência de códigos.\rMÓDULO Varquel - ATU. "
                              "SEQUÊNCIAS - ")
                      + c.assunto);
        // The check also opens exactly one wait window, whose notice is the file name.
        ASSERT_EQ(interacao.aguardes.size(), 1);
        EXPECT_EQ(interacao.aguardes[0].aviso, c.arquivo);

        // Movements of another month or of another entity do not count; the month's do.
        inserirMovimento(c, "1001", 2);
        inserirMovimento(c, "1002", 3);
        recomecar();
        EXPECT_TRUE(c.verificar("1001", "'03'", "2014"));
        inserirMovimento(c, "1001", 3);
        recomecar();
        // Once a March row for 1001 exists, the check passes and writes nothing.
        EXPECT_FALSE(c.verificar("1001", "'03'", "2014"));
        EXPECT_TRUE(entradas().isEmpty());
    }
}

TEST_F(Preparacao, ConvenioDoMesSemSequencia)
{
    // None of these rows is flagged: 1 has a sequence, 2 has PR_CODSIT set, 3 is in February and 4
    // belongs to company 2, which is the chamber (1002).
    base.executar("INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (1, 1, '2014-03-03', 4, NULL);"
                  "INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (2, 1, '2014-03-10', NULL, '77');"
                  "INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (3, 1, '2014-02-10', NULL, NULL);"
                  "INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (4, 2, '2014-03-10', NULL, NULL);");
    EXPECT_FALSE(Convenio_INCONS("1001", "'03'", "2014"));

    // Two more March agreements for the executive without a sequence: one with a blank PR_CODSIT
    // and one with NULL.
    base.executar("INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (5, 1, '2014-03-15', NULL, '  ');"
                  "INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, SEQ_ORDCRO, PR_CODSIT) VALUES (6, 1, '2014-03-16', NULL, NULL);");
    EXPECT_TRUE(Convenio_INCONS("1001", "'03'", "2014"));
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 1);  // one entry for the month, on the first agreement without a number
    EXPECT_EQ(lidas[0].arquivo, "Convenio");
    EXPECT_EQ(lidas[0].linha, 3);
    // This description ends with a space, unlike the plan-movement text, and the comparison is
    // byte for byte.
    EXPECT_EQ(lidas[0].descricao, "Atualização de código sequencial para o arquivo não foi realizado. ");
    EXPECT_EQ(lidas[0].resolver, "Execute o procedimento de atualização de sequência de códigos para o mês 03.\r"
                                 "MÓDULO Varquel - ATU. SEQUÊNCIAS - CONVÊNIOS");
}

// ---- LDO annexes

class AnexosLDO : public VerificacaoNoBanco {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the companies exist and the log is started before the
        // folder is prepared.
        VerificacaoNoBanco::SetUp();
        pasta = CaminhoDB("D");
        // mkpath also succeeds when the folder already exists.
        QDir().mkpath(pasta);
    }
    // Creates an empty file, since only its presence matters to the metas and margem checks. A
    // failing ASSERT here ends only this helper, not the test.
    void criarArquivo(const QString &nome)
    {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // LDORENUNCIA.XML with one waiver record per code.
    void salvarRenuncias(const QList<int> &codigos)
    {
        // The waiver file has a COD column and a VANO1 column; each row gets the same VANO1 value,
        // so only the codes vary.
        ClientDataSet renuncias;
        renuncias.criar({DefinicaoCampo{QStringLiteral("COD"), TipoCampo::Inteiro},
                         DefinicaoCampo{QStringLiteral("VANO1"), TipoCampo::Decimal, 15, 2}});
        for (int codigo : codigos)
            renuncias.acrescentarLinha({codigo, Decimal(10000, 2)});
        renuncias.salvarXml(pasta + "LDORENUNCIA.XML");
    }
    QString pasta;
};

TEST_F(AnexosLDO, MetasEMargemExigemSeusArquivos)
{
    EXPECT_TRUE(MetasAnuaisLDO_MSG());
    EXPECT_TRUE(ExpansaoDespesaContinuada_MSG());
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[0].arquivo, "MetasAnuaisLDO");
    EXPECT_EQ(lidas[0].linha, 0);
    EXPECT_EQ(lidas[0].descricao, "REGRA 5136: Não foi informado as Metas Anuais da LDO.");
    EXPECT_EQ(lidas[0].resolver, "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA METAS FISCAIS");
    EXPECT_EQ(lidas[1].arquivo, "ExpansaoDespesaContinuada");
    EXPECT_EQ(lidas[1].linha, 0);
    EXPECT_EQ(lidas[1].descricao, "REGRA 5143: Não foi declarada nenhuma Margem de Expansão das \rDespesas "
                                  "Obrigatórias de Caráter Continuado.");
    EXPECT_EQ(lidas[1].resolver, "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA MARGEM");

    criarArquivo("LDOMETAS.XML");
    criarArquivo("LDOMARGEM.XML");
    recomecar();
    EXPECT_FALSE(MetasAnuaisLDO_MSG());
    EXPECT_FALSE(ExpansaoDespesaContinuada_MSG());
    EXPECT_TRUE(entradas().isEmpty());
    // These checks open no wait window, whether or not their files exist.
    EXPECT_TRUE(interacao.aguardes.isEmpty());
}

TEST_F(AnexosLDO, RenunciasSemArquivo)
{
    // When LDORENUNCIA.XML is missing, one generic entry is logged with no rule number, and its
    // resolver ends with a period.
    EXPECT_TRUE(RenunciaReceitaLDO_MSG());
    ASSERT_EQ(entradas().size(), 1);
    EXPECT_EQ(entradas()[0].arquivo, "RenunciaReceitaLDO");
    EXPECT_EQ(entradas()[0].linha, 0);
    EXPECT_EQ(entradas()[0].descricao, "Não foi informado as Renúncias de Receitas da LDO.");
    EXPECT_EQ(entradas()[0].resolver, "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA RENÚNCIA RECEITA.");
    EXPECT_TRUE(interacao.aguardes.isEmpty());
}

TEST_F(AnexosLDO, RenunciasPorTributo)
{
    // Every code but 6: nothing is missing, since 6 is never asked for.
    salvarRenuncias({7, 1, 2, 3, 4, 5});
    EXPECT_FALSE(RenunciaReceitaLDO_MSG());
    EXPECT_TRUE(entradas().isEmpty());

    // Codes 3 and 7 are missing, so two entries are expected. The extra and duplicated 6 change
    // nothing.
    salvarRenuncias({1, 2, 4, 5, 6, 6});
    recomecar();
    EXPECT_TRUE(RenunciaReceitaLDO_MSG());
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 2);
    // Each tax code maps to its own rule: codes 1 to 5 give 5136 plus the code (3 gives 5139), and
    // code 7 gives 5142.
    EXPECT_EQ(lidas[0].descricao, "REGRA 5139: Não foi informado as Renúncias de Receitas da LDO \rTipo = 3 Descrição \"ISS\"");
    EXPECT_EQ(lidas[1].descricao, "REGRA 5142: Não foi informado as Renúncias de Receitas da LDO \rTipo = 7 Descrição \"COSIP\"");
    for (const EntradaVerificacao &e : lidas) {
        EXPECT_EQ(e.arquivo, "RenunciaReceitaLDO");
        EXPECT_EQ(e.linha, 0);
        EXPECT_EQ(e.resolver, "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA RENÚNCIA RECEITA");
    }

    // An empty file, unlike a missing one, gets one entry per code, six in all, in code order.
    salvarRenuncias({});
    recomecar();
    EXPECT_TRUE(RenunciaReceitaLDO_MSG());
    EXPECT_EQ(descricoes(),
              std::vector<std::string>({"REGRA 5137: Não foi informado as Renúncias de Receitas da LDO \rTipo = 1 Descrição \"IPTU\"",
                           "REGRA 5138: Não foi informado as Renúncias de Receitas da LDO \rTipo = 2 Descrição \"ITBI\"",
                           "REGRA 5139: Não foi informado as Renúncias de Receitas da LDO \rTipo = 3 Descrição \"ISS\"",
                           "REGRA 5140: Não foi informado as Renúncias de Receitas da LDO \rTipo = 4 Descrição "
                           "\"CONTRIBUIÇÃO DE MELHORIA\"",
                           "REGRA 5141: Não foi informado as Renúncias de Receitas da LDO \rTipo = 5 Descrição \"TAXAS\"",
                           "REGRA 5142: Não foi informado as Renúncias de Receitas da LDO \rTipo = 7 Descrição \"COSIP\""}));
}

} // namespace
