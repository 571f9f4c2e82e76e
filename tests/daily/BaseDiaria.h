#pragma once
// A fixture installation for the daily package: the executive (EMPRESA 1, court code 1001) and
// the chamber (2, 1002); two creditors registered as persons; budget sheets of the executive
// (101 with an expense authoriser, 103 without one, 102 extra-budgetary) and of the chamber
// (201); and a daily request of the executive for 01/03/2014 to 07/03/2014, every layout ticked,
// into <installation>/saida/. Each test adds the commitments and processes of its case.
#include "daily/ExecucaoDiaria.h"
#include "daily/GruposDiarios.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

class BaseDiaria : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar(QStringLiteral(R"(
INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'ALFA COMÉRCIO LTDA', '12.345.678/0001-95', 1);
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'BRUNO PEREIRA', '321.654.987-91', 2);
INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (3, '12345678000195', 'ALFA COMÉRCIO LTDA');
INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (2, '32165498791', 'BRUNO PEREIRA');
INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF) VALUES ('10', '02', '01', 'JOÃO DA SILVA', '123.456.789-09');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV)
  VALUES (101, 1, 'N', '10', '02', '01', '04', '122', '0001', '2001');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV)
  VALUES (103, 1, 'N', '20', '03', '02', '10', '301', '0002', '2002');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (102, 1, 'S', '32110101');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES (201, 2, 'N', '10', '02', '01');
)"));
        pedido.empresa = QStringLiteral("001");
        pedido.dataInicial = QDate(2014, 3, 1);
        pedido.dataFinal = QDate(2014, 3, 7);
        pedido.pasta = base.pasta() + QStringLiteral("saida/");
        pedido.layouts = layoutsDiarios();
    }
    void TearDown() override { encerrarDM(); }

    // A commitment row of the sheet `ficha`, classified 3.3.90.30.00 detail 01, with its text.
    void empenho(int pkemp, int nempg, int ficha, const char *datae, const char *vadem, int codif = 1,
                 const char *tpem = "OR")
    {
        base.executar(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO, CODIF, PRODU, "
                                     "CATEGORIA, GRUPO, MODALIDADE, DESDOBRO, SUBDESDOBRO, VINGRUPO, VINCODIGO, SATUA) "
                                     "VALUES (%1, %2, %3, '%4', %5, '%6', '30', %7, 'EMPENHO %1', '3', '3', '90', '00', "
                                     "'01', '01', '00100', 100)")
                          .arg(pkemp)
                          .arg(nempg)
                          .arg(ficha)
                          .arg(QString::fromLatin1(datae), QString::fromLatin1(vadem), QString::fromLatin1(tpem))
                          .arg(codif));
    }

    // A process of the entity `empresa`: notice at `datae` (a day or a timestamp).
    void processo(int numlic, const char *datae, const char *licit, const char *comp = "3", const char *envio = "",
                  int empresa = 1)
    {
        base.executar(QStringLiteral("INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, ANO, EMPRESA, DATAE, LICIT, COMP, ENVIOTCE, "
                                     "DISCR, DTENV) VALUES (%1, '%1/2014', '%1/2014', '2014', %2, '%3', '%4', '%5', '%6', "
                                     "'OBJETO %1', '2014-03-20')")
                          .arg(numlic)
                          .arg(empresa)
                          .arg(QString::fromUtf8(datae), QString::fromUtf8(licit), QString::fromLatin1(comp),
                               QString::fromLatin1(envio)));
    }

    ResultadoExecucao executar()
    {
        ExecucaoDiaria execucao;
        execucao.abrir();
        const ResultadoExecucao r = execucao.executar(pedido);
        lista = execucao.Lista();
        pendentes = execucao.layoutsPendentes();
        return r;
    }

    QByteArray conteudo(const QString &arquivo) const
    {
        QFile f(pedido.pasta + arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    // Lines joined as the file holds them: each followed by CR LF (UTF-8 here, Latin-1 there).
    static QByteArray linhas(const std::vector<const char *> &ls)
    {
        QByteArray r;
        for (const char *l : ls)
            r += QString::fromUtf8(l).toLatin1() + "\r\n";
        return r;
    }

    // The lines of a file sorted, for layouts whose query fixes no order.
    static QByteArrayList ordenadas(const QByteArray &arquivo)
    {
        QByteArrayList r = arquivo.split('\n');
        r.removeAll(QByteArray());
        std::sort(r.begin(), r.end());
        return r;
    }
    static QByteArrayList ordenadas(const std::vector<const char *> &ls) { return ordenadas(linhas(ls)); }

    // The status list as "Módulo Contábil=Sem Erros".
    QStringList estados() const
    {
        QStringList r;
        for (const LinhaStatusGrupo &l : lista)
            r << l.legenda + QStringLiteral("=") + legendaEstadoGrupo(l.estado);
        return r;
    }

    // The descriptions a group's saved log holds.
    static QStringList logDoGrupo(const char *sigla)
    {
        QStringList r;
        if (!carregarLogPacote(*pacoteLog(QString::fromLatin1(sigla))))
            return r;
        ClientDataSet &log = DM().CdsLogErros;
        for (log.primeiro(); !log.eof(); log.proximo())
            r << log.campo(QStringLiteral("DESCRICAO")).comoTexto();
        return r;
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
    PedidoDiario pedido;
    std::vector<LinhaStatusGrupo> lista;
    QStringList pendentes;
};
