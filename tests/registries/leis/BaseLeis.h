#pragma once
// Fixture of the laws and acts tests: a throw-away year database of the exercise 2014 with, in
// every source of the registry, the rows that show its rules (see fontesDeExemplo()), and a
// daily-allowance laws file written in the year's folder.
#include "data/arquivos/LeiDiarias.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

class BaseLeis : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014')"));
    }
    void TearDown() override { encerrarDM(); }

    // Per source, the rows that enter the registry and those that do not:
    //  TABAUTORIZADOR  an ordinance in two units (one act), one blank, one not a number
    //  PPA_CADASTRO    an LDO law, and a plan law changed ('AL') whose year of application is 2015
    //  CADDECRETO      a decree of a supplementary law (law and decree), one of the budget law
    //  CAD_LEISDIVERSAS a resolution (type 9 sent as 5) of the health plan, its number cut to 10
    //  COMISSAO        a bidding officer ('G'), a commission of an unknown kind (permanent)
    //  CADDIVIDA_FUNDADA a law written with its year; VIEWLIQ_DOCFISCAL a document of element 14
    //  and one of another; PR_ORGAOOFICIAL an organ with its law and one without; CADOBRAMEDICAO
    //  a measurement of the exercise, one of 2013 and one without its sequence
    void fontesDeExemplo()
    {
        base.executar(QStringLiteral(
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, PORT, DTPORT) VALUES ('10', '001', '01', '15', '2014-01-02');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, PORT, DTPORT) VALUES ('10', '001', '02', '15', '2014-01-02');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, PORT, DTPORT) VALUES ('10', '002', '01', ' ', '2014-01-03');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, PORT, DTPORT) VALUES ('10', '003', '01', '12/2014', '2014-01-04');"
            "INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('1200', '2013-12-20');"
            "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, ANOINI) VALUES (5, 'LDO', '1100', '2013-07-01', 2014);"
            "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, ANOINI, TIPO_LANC, DTINIALT) "
            "VALUES (6, 'PPA', '900', '2013-06-01', 2014, 'AL', '2015-03-01');"
            "INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (30, '1250', '2014-02-10');"
            "INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (31, '1200', '2014-02-11');"
            "INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOINI, TIPO_ANEXO, MODULO) "
            "VALUES (7, '2241ABCDEFGH', '2013-12-10', '2013', 9, '4');"
            "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (3, '44', 'G', '2014-01-05');"
            "INSERT INTO COMISSAO (CODCOMISS, PORTARIA, TIPO, DATA) VALUES (4, '45', 'X', '2014-01-06');"
            "INSERT INTO CADDIVIDA_FUNDADA (CODIGO, LEI, DTLEI) VALUES (1, '123/2010', '2010-05-05');"
            "INSERT INTO DESPES (PKEMP, ELEMENTO) VALUES (1, '14');"
            "INSERT INTO DESPES (PKEMP, ELEMENTO) VALUES (2, '30');"
            "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, DATADOC) VALUES (1, 1, 23, '778', '2014-03-03');"
            "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, DATADOC) VALUES (2, 1, 23, '779', '2014-03-04');"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, LEI, ANOLEI, DTLEI) VALUES (1001, 2, 1850, '2009', '2009-05-12');"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, TIPOORGAO) VALUES (1001, 3, 4);"
            "INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, SEQMEDOBRA, DTMED) VALUES (8, 1, 3, '2014-04-01');"
            "INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, SEQMEDOBRA, DTMED) VALUES (9, 1, 2, '2013-11-01');"
            "INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED) VALUES (10, 1, '2014-05-01')"));
        ClientDataSet lista;
        leidiarias::criar(lista);
        lista.acrescentarLinha({"77", "2013", QDateTime(QDate(2013, 2, 1), QTime()), Valor(), "", "",
                                "1 - Lei Ordinária", "1 - Autorização de Diária"});
        lista.acrescentarLinha({"", "2014", Valor(), Valor(), "", "", "3 - Decreto", "2 - Concessão de Diária"});
        leidiarias::salvar(lista, arquivoDiarias());
    }

    QString arquivoDiarias() const
    {
        QDir().mkpath(base.pasta() + QStringLiteral("ARQ2014"));
        return base.pasta() + QStringLiteral("ARQ2014/") + leidiarias::nomeArquivo;
    }

    QStringList linhas(const QString &sql) { return base.linhas(sql); }

    QStringList registro()
    {
        return linhas(QStringLiteral(
            "SELECT CODIGO, VORN_CODIGO, VORN_LEIATO, TB, TIPO_COD, TIPO, ESCOPO_COD, ESCOPO, ANOLEI, DTLEI, "
            "ANOINICIAL, VORN_CAD, EXCLUIDO_SIMAM, ENVIADO_TCE FROM PR_LEIATO ORDER BY CODIGO"));
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

// The registry after the first refresh of fontesDeExemplo(): the acts numbered in the order of
// the sources.
inline const QStringList leisEAtosEsperados = {
    "1|15|15|TABAUTORIZADOR|6|Portaria|62|Nomeação/Designação ou Baixa dos Secretários Municipais|2014|02/01/2014|2014|Cadastro de Autorizador de Despesa por Unidade|N|N",
    "2|1200|1200|PARAMORC|1|Lei Ordinária|3|LOA|2013|20/12/2013|2014|Cadastro de Lei do Orçamento|N|N",
    "3|5|1100|PPA_CADASTRO|1|Lei Ordinária|2|LDO|2013|01/07/2013|2014|Cadastro do PPA/LDO|N|N",
    "4|6|900|PPA_CADASTRO|1|Lei Ordinária|1|PPA|2013|01/06/2013|2015|Cadastro do PPA/LDO|N|N",
    "5|30|1250|CADDECRETO|1|Lei Ordinária|21|Créditos Adicionais|2014|10/02/2014|2014|Suplementação|N|N",
    "6|30|30|CADDECRETO|3|Decreto|21|Créditos Adicionais|2014|10/02/2014|2014|Suplementação|N|N",
    "7|31|31|CADDECRETO|3|Decreto|21|Créditos Adicionais|2014|11/02/2014|2014|Suplementação|N|N",
    "8|7|2241ABCDEF|CAD_LEISDIVERSAS|5|Resolução|4|PMS - Plano Municipal de Saúde|2013|10/12/2013|2013|Documentos Diversos|N|N",
    "9|3|44|COMISSAO|6|Portaria|14|Designação de Pregoeiro|2014|05/01/2014|2014|Comissão de Licitação|N|N",
    "10|4|45|COMISSAO|6|Portaria|11|Comissão Permanente de Licitações|2014|06/01/2014|2014|Comissão de Licitação|N|N",
    "11|123|123|CADDIVIDA_FUNDADA|1|Lei Ordinária|64|Empréstimos/Financiamentos e Parcelamentos|2010|05/05/2010|2014|Cadastro de Divida Fundada|N|N",
    "12|778|778|VIEWLIQ_DOCFISCAL|304|Ato Administrativo|19|Diárias|2014|03/03/2014|2014|Documentos Fiscais de Liquidação (Concessão)|N|N",
    "13|2|1850|PR_ORGAOOFICIAL|1|Lei|17|Órgão Oficial|2009|12/05/2009|2014|Cadastro Órgão Oficial|N|N",
    "14|8|3|CADOBRAMEDICAO|109|Medição|39|Boletins de Medição de Obras Públicas|2014|01/04/2014|2014|Cadastro de Medição de Obra|N|N",
    "15|77|77|VARQUEL_DIARIAS|1|Lei Ordinária|19|Diárias|2013|01/02/2013|2014|Lei de Diárias|N|N",
};
