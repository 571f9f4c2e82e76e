#pragma once
// What the tests of the whole-month checks share: a fixture database of a small municipality
// (the executive, court code 1001, and the chamber, 1002, in the fiscal year 2014), the
// recorded interaction, and the validation log read back as plain entries.
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The texts are kept as UTF-8 bytes: comparing a QString with a char literal that holds
// accented letters can answer false for equal texts on Qt 6.4 ("ÃO Nº 0015/2014 L"), while
// std::string compares the bytes.
struct EntradaVerificacao {
    std::string arquivo;
    int linha = 0;
    std::string descricao;
    std::string resolver;
};

class VerificacaoNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');"
                      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001');"
                      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002');");
        iniciarPacoteLog();
    }
    void TearDown() override { encerrarDM(); }

    // The log's entries in their order.
    static QList<EntradaVerificacao> entradas()
    {
        ClientDataSet &log = DM().CdsLogErros;
        QList<EntradaVerificacao> lidas;
        for (log.primeiro(); !log.eof(); log.proximo())
            lidas.append({log.campo("ARQUIVO").comoTexto().toStdString(), int(log.campo("LINHA").comoInteiro()),
                          log.campo("DESCRICAO").comoTexto().toStdString(), log.campo("RESOLVER").comoTexto().toStdString()});
        return lidas;
    }
    static std::vector<std::string> descricoes()
    {
        std::vector<std::string> r;
        for (const EntradaVerificacao &e : entradas())
            r.push_back(e.descricao);
        return r;
    }
    // A fresh log and no recorded windows, for the next case on the same database.
    void recomecar()
    {
        iniciarPacoteLog();
        interacao.aguardes.clear();
    }

    BaseDeTeste base;
    InteracaoGravada interacao;
};
