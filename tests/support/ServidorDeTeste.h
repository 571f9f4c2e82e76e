#pragma once
// A Firebird 3 server of the test's own, started in a temporary folder and stopped when the
// object ends: the server of a municipality, in miniature, on this machine.
//
//   <pasta>/firebird.conf    RemoteBindAddress = 127.0.0.1, a free port, the security
//                            database below; the server reads its configuration from here
//                            (FIREBIRD names the folder), not from /etc
//   <pasta>/security3.fdb    made afresh: SYSDBA and the program's user, each with a random
//                            password made here
//   <pasta>/intl, lock       the character sets and the lock files of this server alone
//
// It listens on the loopback address only. The databases it serves are files of this machine
// (a BaseDeTeste's), opened by path through "127.0.0.1/<porta>:<caminho>".
//
//     ServidorDeTeste servidor;
//     if (!servidor.disponivel())
//         GTEST_SKIP() << servidor.motivo().toStdString();
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class ServidorDeTeste {
public:
    ServidorDeTeste();
    ~ServidorDeTeste();
    ServidorDeTeste(const ServidorDeTeste &) = delete;
    ServidorDeTeste &operator=(const ServidorDeTeste &) = delete;

    // False when the machine has no Firebird server program: the test skips (motivo() says
    // why). Where it is installed the server must start: disponivel() false is a failure.
    bool instalado() const { return m_instalado; }
    bool disponivel() const { return m_rodando; }
    QString motivo() const { return m_motivo; }

    int porta() const { return m_porta; }
    // "127.0.0.1/<porta>": the VORN.INI Servidor value that names the port.
    QString servidorComPorta() const;
    // The program's user (BaseDeTeste::usuarioDeTeste()) and its password on this server.
    QString usuario() const;
    QString senha() const { return m_senhaUsuario; }

    // The environment under which a client process reads this server's firebird.conf, so that
    // a plain "127.0.0.1" reaches this server's port (the client's RemoteServicePort).
    QProcessEnvironment ambienteDoCliente() const;

private:
    bool prepararPasta();
    bool criarBancoDeSeguranca();
    bool iniciar();
    bool esperarPorta() const;
    QProcessEnvironment ambienteDoServidor() const;

    QTemporaryDir m_pasta;
    QProcess m_processo;
    int m_porta = 0;
    bool m_instalado = false;
    bool m_rodando = false;
    QString m_motivo;
    QString m_senhaSysdba, m_senhaUsuario;
};
