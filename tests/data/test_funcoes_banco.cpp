// The common functions that meet the database: the movement account of an application account,
// and a search condition with quotes typed by the user, run on a fixture database.
#include "data/dataset/ClientDataSet.h"
#include "data/format/ContaMovimento.h"
#include "data/format/Funcoes.h"
#include "support/BaseDeTeste.h"

#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// Entity 1 (court code 1234) has checking account 12.345-6 and three applications on it: one
// open, one closed during the year (still reported) and one closed before the year. Entity 2
// (court code 5678) has an application on a checking account number that only entity 1 has.
const char *const contasDoMunicipio = R"(
INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Município de Teste', '2014');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', '1234');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CÂMARA', '5678');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'D''AVILA FUNDO', '9012');
INSERT INTO AGENCIA (AGENCIA) VALUES (10);
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('12.345-6', '12345', '1111106010100', 1, 10, NULL);
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('12.345-9', '12345', '1111106010100', 1, 10, '2013-06-30');
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('77.777-7', '12345', '3114000000', 1, 10, NULL);
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('55.555-5', '12345', '3114000000', 1, 10, '2014-06-30');
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('88.888-8', '12345', '3114000000', 1, 10, '2013-12-31');
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('66.666-6', '99999', '3114000000', 1, 10, NULL);
INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, DATA_ENCERRA) VALUES ('44.444-4', '12345', '3114000000', 2, NULL, NULL);
)";

class FuncoesNoBanco : public ::testing::Test {
protected:
    void SetUp() override { base.executar(QString::fromUtf8(contasDoMunicipio)); }
    BaseDeTeste base;
};

struct CasoConta {
    const char *pessoa;
    const char *conta;
    const char *esperada;
};

TEST_F(FuncoesNoBanco, ContaDeMovimento)
{
    const CasoConta casos[] = {
        {"1234", "77.777-7", "123456"},   // open application -> its open checking account
        {"1234", "55.555-5", "123456"},   // closed during the year: still an application
        {"1234", "88.888-8", "888888"},   // closed before the year: itself
        {"1234", "66.666-6", "666666"},   // no checking account with its CONTAC
        {"1234", "12.345-6", "123456"},   // a checking account is itself
        {"5678", "44.444-4", "444444"},   // the checking account belongs to another entity
        {"5678", "77.777-7", "777777"},   // the application belongs to another entity
        {"1234", "00.000-0", "000000"},   // unknown account
        {"1234", "7'7", "7'7"},           // a quote stays inside the literal
    };
    for (const CasoConta &c : casos)
        EXPECT_EQ(Retorna_ContaCMovimento(base.conexao(), QString::fromUtf8(c.pessoa), QString::fromUtf8(c.conta)),
                  QString::fromUtf8(c.esperada))
            << c.pessoa << " " << c.conta;
}

TEST_F(FuncoesNoBanco, PesquisaComAspasNaoMudaAConsulta)
{
    auto nomes = [&](const QString &busca) {
        ClientDataSet cds = ClientDataSet::consultar(
            base.conexao(), QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE") + PESQUISA(QStringLiteral("NOME"), busca)
                                + QStringLiteral(" ORDER BY EMPRESA"));
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo(QStringLiteral("NOME")).comoTexto();
        return r;
    };
    EXPECT_EQ(nomes(QStringLiteral("d'avila")), QStringList{QStringLiteral("D'AVILA FUNDO")});
    EXPECT_EQ(nomes(QStringLiteral("d;fundo")), QStringList{QStringLiteral("D'AVILA FUNDO")});
    EXPECT_EQ(nomes(QStringLiteral("x') or (1=1")), QStringList());
    EXPECT_EQ(nomes(QString()).size(), 3);
}

} // namespace
