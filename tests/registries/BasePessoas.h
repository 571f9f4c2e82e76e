#pragma once
// Fixture of the person registry tests: a throw-away year database with the municipality's
// address, an entity whose supplier record is supplier 50, and rows in every source the import
// reads, chosen to show its rules (see fontesDeExemplo()).
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QStringList>
#include <gtest/gtest.h>

class BasePessoas : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral(
            "INSERT INTO CADCLI (CLNT1, ENDERE, CEP, EST, CIDADE_IBGE, MEXER) "
            "VALUES ('MUNICÍPIO DE TESTE', 'PRAÇA CENTRAL, 1', '85900-000', 'PR', '4127700', '2014');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CODIF) VALUES (1, 'PREFEITURA', '1', '1001', 50)"));
    }
    void TearDown() override { encerrarDM(); }

    // One row of each rule, source by source:
    //  DE  a company; a person whose CPF the authorizers also hold; a wrong CPF; a person and a
    //      company with the same digits; a CPF twice; the generic document; the entity's own
    //      supplier record; a partner (only in SO); a company already registered
    //  PA  one signer in two opinions (the first name stands), one with another document ('O')
    //  FI, TE, SE (a CPF of two users), ST, FE (payroll: no address)
    void fontesDeExemplo()
    {
        base.executar(QStringLiteral(
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(10, 'EMPRESA ALFA LTDA', '11.222.333/0001-81', 1, 'RUA A, 10', '85900-010', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(11, 'MARIA DA SILVA', '529.982.247-25', 2, 'RUA B, 11', '85900-011', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(12, 'CPF ERRADO', '123.456.789-00', 2, 'RUA C, 12', '85900-012', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(13, 'JOSÉ PESSOA', '123.456.789-09', 2, 'RUA D, 13', '85900-013', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(14, 'JOSÉ EMPRESA', '12345678909', 1, 'RUA D, 14', '85900-014', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(15, 'REPETIDO A', '390.533.447-05', 2, 'RUA E, 15', '85900-015', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(16, 'REPETIDO B', '39053344705', 2, 'RUA E, 16', '85900-016', 'PR', '4127700');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (17, 'GENÉRICO', '999.999.999-99', 2);"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (50, 'PREFEITURA', '76.123.456/0001-00', 1);"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(18, 'PAULO SÓCIO', '286.935.170-40', 2, 'RUA F, 18', '85900-018', 'PR', '4127700');"
            "INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO) VALUES (10, 18);"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, ENDER, CEP, UF, CODCIDADE) VALUES "
            "(20, 'JÁ CADASTRADA LTDA', '12.345.678/0001-95', 1, 'RUA G, 20', '85900-020', 'PR', '4127700');"
            "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO) VALUES "
            "(3, '12.345.678/0001-95', 'JÁ CADASTRADA LTDA', 'RUA G, 20', '4127700', 'PR', '85900-020', 'S');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF) VALUES ('10', '001', '01', 'MARIA S.', '529.982.247-25');"
            "INSERT INTO CADLIC (NUMLIC) VALUES (1);"
            "INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECERRESP, PARECERRESPTPDOC) "
            "VALUES (1, 1, 1, '258.369.147-37', 'FERNANDO COSTA', 'C');"
            "INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECERRESP, PARECERRESPTPDOC) "
            "VALUES (1, 1, 2, '258.369.147-37', 'ANTÔNIO COSTA', 'C');"
            "INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECERRESP, PARECERRESPTPDOC) "
            "VALUES (1, 1, 3, 'OAB-12345', 'DRA. LÚCIA', 'O');"
            "INSERT INTO CADFISCAL (CODIGO, NOME, CPF) VALUES (1, 'ANA FISCAL', '714.602.380-01');"
            "UPDATE TABEMPRESA SET NOME_TESOU = 'TESOUREIRO UM', CPF_TESOU = '111.444.777-35';"
            "INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('U1', 'ZECA', '863.401.950-08');"
            "INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('U2', 'ALDO', '863.401.950-08');"
            "INSERT INTO SENHA (USUARIO, NOME, CPF) VALUES ('U3', 'SEM CPF', NULL);"
            "INSERT INTO PT_CADPATS (CODIGO_SET, RESPONSA_SET, CPF_SET) VALUES (1, 'RENATO', '045.728.310-68');"
            "INSERT INTO DESPES_SERVPUB (PKEMP, DOC, NOME) VALUES (1, '62648716050', 'LÚCIA FOLHA')"));
    }

    // The rows of a query, each as its columns joined by "|" ("" for NULL).
    QStringList linhas(const QString &sql) { return base.linhas(sql); }

    QStringList registro()
    {
        return linhas(QStringLiteral("SELECT TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, FOLHA_INCORP "
                                     "FROM PR_PESSOAAM ORDER BY TIPODOC, DOC"));
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

// The registry after importing every source of fontesDeExemplo() with the unattended marking.
inline const QStringList registroEsperado = {
    "2|04572831068|RENATO|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
    "2|11144477735|TESOUREIRO UM|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
    "2|12345678909|JOSÉ PESSOA|RUA D, 13|4127700|PR|85900013|N",
    "2|25836914737|ANTÔNIO COSTA|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
    "2|28693517040|PAULO SÓCIO|RUA F, 18|4127700|PR|85900018|N",
    "2|52998224725|MARIA DA SILVA|RUA B, 11|4127700|PR|85900011|N",
    "2|62648716050|LÚCIA FOLHA|||||S",
    "2|71460238001|ANA FISCAL|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
    "2|86340195008|ALDO|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
    "3|11222333000181|EMPRESA ALFA LTDA|RUA A, 10|4127700|PR|85900010|N",
    "3|12.345.678/0001-95|JÁ CADASTRADA LTDA|RUA G, 20|4127700|PR|85900-020|",
    "4|OAB12345|DRA. LÚCIA|PRAÇA CENTRAL, 1|4127700|PR|85900000|N",
};
