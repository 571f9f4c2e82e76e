#pragma once
// A throw-away installation in local mode, made in a temporary folder in a fraction of a
// second (the databases are copies of the templates the build makes):
//
//   <pasta>/VORN.INI                  [VORN] Ano=2014, Servidor empty, Caminho_Base_Dados and
//                                     Diretorio_Servidor = <pasta>/, DLL=libfbclient.so.2
//   <pasta>/ARQ2014/VORN2014.FDB      the year's database
//   <pasta>/ARQ2013/VORN2013.FDB      the previous year's database
//   <pasta>/TABDEF/TCE_PCASP.FDB      the court's account-plan database
//
// While it lives, VARQUEL_HOME names <pasta>, so the program reads that VORN.INI; the previous
// value comes back and the folder is removed when it is destroyed.
//
//     BaseDeTeste base;
//     base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Município de Teste', '2014')");
//     auto cds = ClientDataSet::consultar(base.conexao(), "SELECT * FROM CADCLI");
#include "data/firebird/ConexaoFirebird.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class ServidorDeTeste;

class BaseDeTeste {
public:
    enum class Banco { Ano, AnoAnterior, Pcasp };

    BaseDeTeste();
    ~BaseDeTeste();
    BaseDeTeste(const BaseDeTeste &) = delete;
    BaseDeTeste &operator=(const BaseDeTeste &) = delete;

    // The installation folder, with a trailing "/".
    QString pasta() const;
    QString caminhoIni() const;
    QString caminho(Banco banco = Banco::Ano) const;

    // A connection to that database (WIN1252), opened on first use and kept until the end.
    // It attaches as usuarioDeTeste(), the owner of the databases and the program's user.
    ConexaoFirebird &conexao(Banco banco = Banco::Ano);
    static ParametrosConexao parametros(const QString &caminhoBanco);
    static QString usuarioDeTeste();

    // Serves the installation through a test server: the test's connections go to it by its
    // port, and VORN.INI gets Servidor = `servidorNoIni` ("127.0.0.1" or "127.0.0.1/porta"),
    // SO_Servidor=LINUX and, in [VARQUEL2013], USUARIO_BANCO and SENHA_BANCO, so the program
    // goes there too. Connections opened before are closed.
    void usarServidor(const ServidorDeTeste &servidor, const QString &servidorNoIni);
    // Closes the test's connections (another process is about to open the databases).
    void desconectar();

    // Runs one or several statements (";"-separated, SET TERM understood), each committed on
    // its own so that later statements see the tables earlier ones created.
    void executar(const QString &sql, Banco banco = Banco::Ano);
    // Every row of a query, each as its columns joined by "|" ("" for NULL), as the program
    // reads them: a whole table compared in one assertion.
    QStringList linhas(const QString &sql, Banco banco = Banco::Ano);
    // Fills the year's database with the demo municipality (db/demo/2014/*.sql, in name order) and
    // puts the court's table files of db/demo/tabdef in TABDEF.
    void carregarDemonstracao();

    // Sets (or adds) a key of VORN.INI; `secao` is the section name without brackets.
    void definirIni(const QString &chave, const QString &valor, const QString &secao = QStringLiteral("VORN"));
    void removerIni(const QString &chave, const QString &secao = QStringLiteral("VORN"));

private:
    void copiarModelo(const QString &modelo, const QString &destino);
    void escreverIniInicial();

    QTemporaryDir m_pasta;
    QByteArray m_homeAnterior;
    bool m_homeDefinido;
    std::unique_ptr<ConexaoFirebird> m_conexoes[3];
    QString m_servidor, m_senha;
};
