#pragma once
// A fixture database for the layout writers (procurement, assets, public works): the executive
// (EMPRESA 1, court code 1001) and the chamber (2, 1002), suppliers of each document type, and
// a March 2014 run of the executive, every layout selected, whose procurement resend list holds
// process 9 (marked for March, dated in another month). Each test adds the few rows that show
// its rule and reads the bytes of the file.
#include "data/modulo/TDM.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "generator/execucao/RotinasAssunto.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <algorithm>
#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The lines of a file sorted, for layouts whose query fixes no order.
inline QByteArrayList ordenadas(const QByteArray &arquivo)
{
    QByteArrayList r = arquivo.split('\n');
    r.removeAll(QByteArray());
    std::sort(r.begin(), r.end());
    return r;
}

// Expected lines (UTF-8 in the source, Latin-1 in the file) sorted the same way.
inline QByteArrayList ordenadas(std::initializer_list<const char *> ls)
{
    QByteArrayList r;
    for (const char *l : ls)
        r << QString::fromUtf8(l).toLatin1() + "\r";
    std::sort(r.begin(), r.end());
    return r;
}

class LayoutsLicitacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar(QStringLiteral(R"(
INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'ALFA COMÉRCIO LTDA', '12.345.678/0001-95', 1);
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'BRUNO PEREIRA', '321.654.987-91', 2);
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (3, 'GAMA SERVIÇOS LTDA', '34.567.891/0001-84', 1);
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (4, 'DELTA SEM TIPO', '45.678.912/0001-55', 7);
)"));
        QDir().mkpath(base.pasta() + QStringLiteral("saida"));
        gerador.pasta = base.pasta() + QStringLiteral("saida/");
        ValoresExecucao &v = gerador.valores;
        v.Mexer = QStringLiteral("2014");
        v.IDPESSOA = QStringLiteral("1001");
        v.IDPESSOA_EXECUTORA = QStringLiteral("1001");
        v.TIPO_IDPESSOA = QStringLiteral("1");
        v.mes = QStringLiteral("'03'");
        v.LICITACAO_SEL = QStringLiteral(" '9' ");
        for (const RotinaAssunto *rotina : rotinasDaExecucao())
            for (const EntradaRotina &e : rotina->escritores)
                selecao.definir(e.layout, true);
        iniciarPacoteLog();
    }
    void TearDown() override { encerrarDM(); }

    // A process of the entity `empresa`: notice dated `datae`, modality text `licit`.
    void processo(int numlic, const QString &datae, const QString &licit, const QString &comp = QStringLiteral("3"),
                  const QString &envio = QString(), int empresa = 1)
    {
        base.executar(QStringLiteral("INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, ANO, EMPRESA, DATAE, LICIT, COMP, "
                                     "ENVIOTCE, DTREAL, DTENV, DTHOM, REGISTROPRECO) VALUES (%1, '%1/%2', '%1/%2', %2, "
                                     "%3, '%4', '%5', '%6', '%7', '%4', '%4', '%4', 'N')")
                          .arg(numlic)
                          .arg(datae.left(4))
                          .arg(empresa)
                          .arg(datae, licit, comp, envio));
    }

    // Runs the writer of `layout` and answers the bytes of its file ("<ausente>" without one).
    QByteArray gerar(const QString &layout)
    {
        escritorDe(layout)(gerador);
        QFile f(gerador.pasta + layout + QStringLiteral(".txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    static EscritorLayout escritorDe(const QString &layout)
    {
        for (const RotinaAssunto *rotina : rotinasDaExecucao())
            for (const EntradaRotina &e : rotina->escritores)
                if (e.layout == layout && e.escritor)
                    return e.escritor;
        ADD_FAILURE() << "sem escritor: " << layout.toStdString();
        return [](GeradorArquivos &) {};
    }

    // Lines joined as the file holds them: each followed by CR LF.
    static QByteArray linhas(std::initializer_list<const char *> ls)
    {
        QByteArray r;
        for (const char *l : ls)
            r += QString::fromUtf8(l).toLatin1() + "\r\n";
        return r;
    }

    // The descriptions of the validation log, in order.
    static std::vector<std::string> registradas()
    {
        std::vector<std::string> r;
        ClientDataSet &log = DM().CdsLogErros;
        if (!log.ativo())
            return r;
        for (log.primeiro(); !log.eof(); log.proximo())
            r.push_back(log.campo(QStringLiteral("DESCRICAO")).comoTexto().toStdString());
        return r;
    }

    const LinhaListaArquivos &ultimaLinha() const { return gerador.lstArqs.linha(gerador.lstArqs.quantidade() - 1); }

    BaseDeTeste base;
    InteracaoGravada interacao;
    SelecaoPorNome selecao;
    GeradorArquivos gerador{selecao};
};

// The demo municipality (db/demo) and a March 2014 run of its executive, every layout selected.
class LayoutsDaDemonstracao : public LayoutsLicitacao {
protected:
    void SetUp() override
    {
        gerador.pasta = base.pasta() + QStringLiteral("saida/");
        QDir().mkpath(gerador.pasta);
        base.carregarDemonstracao();
        ValoresExecucao &v = gerador.valores;
        v.Mexer = QStringLiteral("2014");
        v.IDPESSOA = QStringLiteral("1001");
        v.TIPO_IDPESSOA = QStringLiteral("1");
        v.mes = QStringLiteral("'03'");
        for (const RotinaAssunto *rotina : rotinasDaExecucao())
            for (const EntradaRotina &e : rotina->escritores)
                selecao.definir(e.layout, true);
        iniciarPacoteLog();
    }

    // Runs every writer of the routine; answers the size of each file (-1 without a file) and
    // removes the files again.
    std::map<QString, qint64> tamanhos(const RotinaAssunto &rotina)
    {
        std::map<QString, qint64> r;
        for (const EntradaRotina &e : rotina.escritores) {
            e.escritor(gerador);
            const QFileInfo f(gerador.pasta + e.layout + QStringLiteral(".txt"));
            r[e.layout] = f.exists() ? f.size() : -1;
            QFile::remove(f.filePath());
        }
        return r;
    }
};
