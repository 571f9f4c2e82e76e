#pragma once
// Fixture of the sequence tests: a throw-away year database with the client record of 2014,
// the executive (entity 1, court code 1001, TIPO 1) and the chamber (entity 2, 1002), and four
// budget lines: 1 ordinary of the executive, 2 ordinary of the chamber, 3 extra-budgetary of
// the executive on an account '3211...', 4 extra-budgetary of the executive on '2188...'.
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "sequences/AtualizacaoSequencias.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"

#include <QList>
#include <gtest/gtest.h>

class BaseSequencias : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral(
            "INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER) VALUES ('MUNICÍPIO DE TESTE', 'RUA A, 1', "
            "'76.123.456/0001-00', '2014');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', '1', '1001');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA MUNICIPAL', '2', '1002');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (1, 1, 'N', NULL, 'N');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (2, 2, 'N', NULL, 'N');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (3, 1, 'S', '32110101', 'N');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (4, 1, 'S', '21880101', 'N')"));
    }
    void TearDown() override { encerrarDM(); }

    // A commitment of budget line `ficha` (its number NEMPG is its key) and one liquidation of it.
    void liquidacao(int pkemp, int numsub, const char *data, const char *valor = "100", int ficha = 1)
    {
        base.executar(QStringLiteral("UPDATE OR INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) "
                                     "VALUES (%1, %1, %2, '2014-01-02', 1000, 'OR') MATCHING (PKEMP)")
                          .arg(pkemp)
                          .arg(ficha));
        base.executar(QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, %2, '%3', %4)")
                          .arg(pkemp)
                          .arg(numsub)
                          .arg(QLatin1String(data), QLatin1String(valor)));
    }

    ResultadoAtualizacao atualizar(const QString &mes, const QStringList &membros, const QString &entidade = "001 - X")
    {
        PedidoAtualizacao pedido;
        pedido.entidade = entidade;
        pedido.mes = mes;
        pedido.membros = membros;
        return executarAtualizacao(pedido, QStringLiteral("2014"));
    }

    // The values of the first column of a query, as text ("" for NULL).
    QStringList valores(const QString &sql)
    {
        ClientDataSet cds = ClientDataSet::consultar(base.conexao(), sql);
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo(0).comoTexto();
        return r;
    }

    // Liquidation numbers as "pkemp/numsub=number", by key.
    QStringList numerosLiquidacao()
    {
        return valores(QStringLiteral("SELECT PKEMP || '/' || NUMSUB || '=' || COALESCE(LIQSEQ_ORDCRONOL, '') "
                                      "FROM VIEWLIQ ORDER BY PKEMP, NUMSUB"));
    }

    // Stored last numbers as "month=last" of a kind of the executive.
    QStringList guardados(const QString &tabela)
    {
        return valores(QStringLiteral("SELECT MES || '=' || ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = '1001' "
                                      "AND ANO = 2014 AND TABELA = '%1' ORDER BY MES")
                           .arg(tabela));
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

inline const QString liquidacaoMembro = QStringLiteral("ATUALIZA_VIEWLIQ_ORDCRON");
inline const QString sucesso = QStringLiteral("Atualização de Códigos Realizada com Sucesso");
inline const QString falha = QStringLiteral("Ocorreu erro na atualização de sequencias");
