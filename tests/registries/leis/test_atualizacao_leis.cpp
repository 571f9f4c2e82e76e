// The refresh of the laws and acts registry: every source gives its acts their type, scope and
// years; codes are given in the order of the sources and never change nor come back; the plan
// laws the product lost are withdrawn; a database refusal changes nothing.
#include "BaseLeis.h"

#include "core/Erro.h"
#include "registries/leis/AtualizacaoLeiAto.h"

#include <QRegularExpression>

namespace {

using AtualizacaoLeis = BaseLeis;

ResultadoAtualizacaoLeiAto atualizar(const QString &arquivo)
{
    return LeiAto_Atualiza(DM().Conexao, arquivo);
}

TEST_F(AtualizacaoLeis, CadaFonteDaSeusAtosNaOrdemDasFontes)
{
    fontesDeExemplo();
    const ResultadoAtualizacaoLeiAto r = atualizar(arquivoDiarias());

    ASSERT_TRUE(r.concluida()) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(registro(), leisEAtosEsperados);
    EXPECT_EQ(r.incluidos, 15);
    EXPECT_EQ(r.mantidos, 0);
    EXPECT_EQ(textoResultado(r), QStringList({"Leis e atos incluídos: 15", "Mantidos (com o mesmo código): 0",
                                              "Retirados (leis do PPA que não existem mais no VORN): 0",
                                              "Não incluídos: 1",
                                              "  TABAUTORIZADOR 12/2014: o código do ato no cadastro de origem "
                                              "não é um número inteiro"}));
    EXPECT_TRUE(gravada.textos().isEmpty()) << gravada.textos().join('\n').toStdString();
    ASSERT_EQ(gravada.aguardes.size(), 1);
    EXPECT_TRUE(gravada.aguardes.first().fechado);
}

TEST_F(AtualizacaoLeis, CodigosNuncaMudamNemVoltamAOutroAto)
{
    fontesDeExemplo();
    ASSERT_TRUE(atualizar(arquivoDiarias()).concluida());
    base.executar("UPDATE PR_LEIATO SET ENVIADO_TCE = 'S' WHERE CODIGO IN (4, 10);"
                  "UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = 'S' WHERE CODIGO = 9;"
                  "UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = NULL WHERE CODIGO = 2");

    const ResultadoAtualizacaoLeiAto segunda = atualizar(arquivoDiarias());
    EXPECT_EQ(segunda.incluidos, 0);
    EXPECT_EQ(segunda.mantidos, 15);
    QStringList esperado = leisEAtosEsperados;
    esperado[3].replace(QRegularExpression("N\\|N$"), "N|S");
    esperado[9].replace(QRegularExpression("N\\|N$"), "N|S");
    esperado[8].replace(QRegularExpression("N\\|N$"), "S|N");
    EXPECT_EQ(registro(), esperado);  // the empty exclusion became 'N'; the marks stayed

    // The product loses a commission and a plan law and gains a commission; the user deletes
    // the act of the highest code and a commission's date is corrected.
    base.executar("DELETE FROM COMISSAO WHERE CODCOMISS = 4;"
                  "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (5, '46', 'E', '2014-02-01');"
                  "UPDATE COMISSAO SET DATA = '2014-01-07' WHERE CODCOMISS = 3;"
                  "DELETE FROM PPA_CADASTRO WHERE CODLEI = 6;"
                  "DELETE FROM PR_LEIATO WHERE CODIGO = 15");
    const ResultadoAtualizacaoLeiAto terceira = atualizar(arquivoDiarias());
    ASSERT_TRUE(terceira.concluida());
    EXPECT_EQ(terceira.incluidos, 2);
    EXPECT_EQ(terceira.retirados, 1);

    QStringList depois = esperado.mid(0, 14);
    depois.removeAt(3);  // the plan law withdrawn
    depois[7].replace("|2014|05/01/2014|", "|2014|07/01/2014|");
    depois << "16|5|46|COMISSAO|6|Portaria|12|Comissão Especial de Licitações|2014|01/02/2014|2014|Comissão de Licitação|N|N"
           << "17|77|77|VARQUEL_DIARIAS|1|Lei Ordinária|19|Diárias|2013|01/02/2013|2014|Lei de Diárias|N|N";
    EXPECT_EQ(registro(), depois);
    EXPECT_EQ(GERAR_CODIGO(DM().Conexao), 18);
}

TEST_F(AtualizacaoLeis, RecusaDoBancoDesfazTudo)
{
    fontesDeExemplo();
    base.executar("ALTER TABLE PR_LEIATO ADD CONSTRAINT CK_TESTE CHECK (VORN_CODIGO <> 123)");
    const ResultadoAtualizacaoLeiAto r = atualizar(arquivoDiarias());

    EXPECT_FALSE(r.concluida());
    EXPECT_TRUE(registro().isEmpty());
    EXPECT_EQ(GERAR_CODIGO(DM().Conexao), 1);
    ASSERT_FALSE(gravada.gravadas.isEmpty());
    EXPECT_EQ(gravada.gravadas.last(),
              (MensagemGravada{MensagemGravada::Mensagem, "Erro", "Erro ao Gravar o Registro!", Icone::Erro}));
    EXPECT_EQ(gravada.aguardesAbertos(), 0);
}

TEST_F(AtualizacaoLeis, SemArquivoDeDiariasAsOutrasFontesEntramArquivoDanificadoNaoMudaNada)
{
    fontesDeExemplo();
    QFile::remove(arquivoDiarias());
    const ResultadoAtualizacaoLeiAto semArquivo = atualizar(arquivoDiarias());
    EXPECT_EQ(semArquivo.incluidos, 14);

    QFile danificado(arquivoDiarias());
    ASSERT_TRUE(danificado.open(QIODevice::WriteOnly));
    danificado.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    danificado.close();
    base.executar("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (5, '46', 'E', '2014-02-01')");
    try {
        atualizar(arquivoDiarias());
        FAIL() << "um arquivo danificado foi lido";
    } catch (const Erro &e) {
        EXPECT_TRUE(e.mensagem().startsWith("O arquivo de Lei de Diárias " + QFileInfo(arquivoDiarias()).absoluteFilePath() +
                                            " está danificado e não foi lido:"))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(registro().size(), 14);  // the new commission waits for a readable file
}

} // namespace
