/*
 * Starts a private Firebird server for a test and stops it when the object is destroyed. The
 * constructor runs three steps in order, each only if the one before succeeded. prepararPasta
 * copies the engine's message file and character-set module into a temporary folder and writes a
 * firebird.conf with a free loopback port. criarBancoDeSeguranca runs isql under that folder's
 * environment to create the security database with two random passwords, and iniciar launches the
 * server and polls the port until it accepts a connection. The first step that fails writes its
 * reason into m_motivo and leaves m_rodando false.
 */
#include "support/ServidorDeTeste.h"

#include "support/BaseDeTeste.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Debian's server program (package firebird3.0-server); VARQUEL_FIREBIRD_SERVIDOR names another.
QString programaServidor()
{
    const QString escolhido = qEnvironmentVariable("VARQUEL_FIREBIRD_SERVIDOR");
    // An unset variable and one set to an empty string both fall back to the default path.
    return escolhido.isEmpty() ? QStringLiteral("/usr/sbin/firebird") : escolhido;
}

// The folder of the installed engine's files (firebird.msg, intl/): /usr/lib/<arch>/firebird/3.0.
QString pastaDoMotor()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    // Scans each folder directly under /usr/lib and takes the first whose firebird/3.0 holds the
    // character-set module; the empty result means none was found, which makes prepararPasta fail.
    for (const QString &arq : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString pasta = lib.filePath(arq + QStringLiteral("/firebird/3.0"));
        if (QFileInfo::exists(pasta + QStringLiteral("/intl/libfbintl.so")))
            return pasta;
    }
    return {};
}

QString senhaAleatoria()
{
    // The alphabet leaves out I, O, l, 0 and 1, and has no quote or backslash, so a password goes
    // straight into the single-quoted SQL literals of criarBancoDeSeguranca with no escaping.
    static const char letras[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString s;
    for (int i = 0; i < 16; ++i)
        s += QLatin1Char(letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)]);
    return s;
}

// A port nobody listens on now: the system's choice for a socket bound to port 0.
int portaLivre()
{
    // Every failure returns 0, which prepararPasta treats as no port at all.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    int porta = 0;
    // Binding loopback port 0 lets the kernel pick a free port, which getsockname then reads back;
    // the socket is closed before returning so the server can bind that port.
    if (::bind(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&endereco), &tamanho) == 0)
        porta = ntohs(endereco.sin_port);
    ::close(s);
    return porta;
}

bool aceitaConexao(int porta)
{
    // A single connect attempt that sends nothing; it succeeds as soon as anything listens on the
    // port.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(quint16(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) == 0;
    ::close(s);
    return ok;
}

bool gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    // Truncates any existing file; a failed open or a short write both return false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size();
}

} // namespace

ServidorDeTeste::ServidorDeTeste()
{
    // A missing executable is the only case that leaves m_instalado false, which callers treat as
    // a skip rather than a failure.
    if (!QFileInfo(programaServidor()).isExecutable()) {
        m_motivo = QStringLiteral("servidor Firebird ausente (%1): instale firebird3.0-server (scripts/setup)")
                       .arg(programaServidor());
        return;
    }
    m_instalado = true;
    m_senhaSysdba = senhaAleatoria();
    m_senhaUsuario = senhaAleatoria();
    // && short-circuits, so the security database is made only once the folder is ready, and the
    // server starts only after that, because firebird.conf points at the database.
    m_rodando = prepararPasta() && criarBancoDeSeguranca() && iniciar();
}

ServidorDeTeste::~ServidorDeTeste()
{
    // Nothing needs stopping when the start failed or was never tried.
    if (m_processo.state() == QProcess::NotRunning)
        return;
    // terminate asks the server to exit and lets it close its files; kill follows only if it is
    // still running after five seconds.
    m_processo.terminate();
    if (!m_processo.waitForFinished(5000)) {
        m_processo.kill();
        m_processo.waitForFinished(2000);
    }
}

QString ServidorDeTeste::servidorComPorta() const
{
    return QStringLiteral("127.0.0.1/%1").arg(m_porta);
}

QString ServidorDeTeste::usuario() const
{
    return BaseDeTeste::usuarioDeTeste();
}

// The server reads firebird.conf, firebird.msg and intl/ under FIREBIRD. The character-set
// module is copied, not linked: the engine does not load it through a link.
bool ServidorDeTeste::prepararPasta()
{
    const QString motor = pastaDoMotor();
    const QString pasta = m_pasta.path() + QLatin1Char('/');
    // The port is chosen before the configuration is written, because firebird.conf embeds it.
    m_porta = portaLivre();
    // An invalid temporary folder, no engine folder and port 0 all stop here with a single reason.
    if (!m_pasta.isValid() || motor.isEmpty() || m_porta == 0) {
        m_motivo = QStringLiteral("não foi possível preparar a pasta do servidor Firebird (motor em %1)").arg(motor);
        return false;
    }
    // intl must exist before the copies into it; lock stays empty and is used through
    // FIREBIRD_LOCK.
    QDir().mkpath(pasta + QStringLiteral("intl"));
    QDir().mkpath(pasta + QStringLiteral("lock"));
    const bool copiado = QFile::copy(motor + QStringLiteral("/intl/libfbintl.so"), pasta + QStringLiteral("intl/libfbintl.so"))
                         && QFile::copy(motor + QStringLiteral("/intl/fbintl.conf"), pasta + QStringLiteral("intl/fbintl.conf"))
                         && QFile::copy(motor + QStringLiteral("/firebird.msg"), pasta + QStringLiteral("firebird.msg"));
    // pasta ends with '/', so "%2security3.fdb" becomes <pasta>/security3.fdb, the file
    // criarBancoDeSeguranca creates next.
    const QByteArray conf = QStringLiteral("RemoteBindAddress = 127.0.0.1\n"
                                           "RemoteServicePort = %1\n"
                                           "SecurityDatabase = %2security3.fdb\n"
                                           "ServerMode = Super\n")
                                .arg(m_porta)
                                .arg(pasta)
                                .toUtf8();
    // A failed copy and a failed write of the configuration both give the same reason.
    if (!copiado || !gravar(pasta + QStringLiteral("firebird.conf"), conf)) {
        m_motivo = QStringLiteral("não foi possível copiar os arquivos do motor Firebird de %1").arg(motor);
        return false;
    }
    return true;
}

QProcessEnvironment ServidorDeTeste::ambienteDoServidor() const
{
    // The system environment is kept as it is; only FIREBIRD and FIREBIRD_LOCK are overridden.
    // This makes the engine read this folder's configuration, messages and intl, and keeps its
    // lock files apart from any other server.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("FIREBIRD"), m_pasta.path());
    ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), m_pasta.path() + QStringLiteral("/lock"));
    return ambiente;
}

QProcessEnvironment ServidorDeTeste::ambienteDoCliente() const
{
    // The client gets the same variables, so its library reads this folder's firebird.conf, where
    // RemoteServicePort names this server's port.
    return ambienteDoServidor();
}

// The security database, made with the embedded engine before the server starts: SYSDBA and
// the program's user with the passwords of this run.
bool ServidorDeTeste::criarBancoDeSeguranca()
{
    // isql-fb is tried first and plain isql is the fallback.
    QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
    // No server is running yet, so CREATE DATABASE goes through the embedded engine. The user name
    // from usuario() is placed unquoted, and both passwords come from senhaAleatoria.
    const QString script = QStringLiteral("CREATE DATABASE '%1/security3.fdb';\n"
                                          "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\n"
                                          "CREATE USER %3 PASSWORD '%4' USING PLUGIN Srp;\n"
                                          "COMMIT;\n")
                               .arg(m_pasta.path(), m_senhaSysdba, usuario(), m_senhaUsuario);
    QProcess p;
    p.setProcessEnvironment(ambienteDoServidor());
    // -bail stops at the first failed statement, so a partly built database shows up as a nonzero
    // exit code.
    p.start(isql, {QStringLiteral("-q"), QStringLiteral("-bail"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    // If no isql was found, the start fails and this write has no effect; the isql.isEmpty() test
    // below reports that case.
    p.write(script.toUtf8());
    p.closeWriteChannel();
    // Waits up to 30 seconds. A timeout, a crash or a nonzero exit code all count as failure, and
    // isql's stderr then becomes the reason.
    const bool ok = !isql.isEmpty() && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
                    && p.exitCode() == 0;
    if (!ok)
        m_motivo = QStringLiteral("não foi possível criar o banco de segurança do servidor: ")
                   + QString::fromLocal8Bit(p.readAllStandardError());
    return ok;
}

bool ServidorDeTeste::iniciar()
{
    m_processo.setProcessEnvironment(ambienteDoServidor());
    // The server's stderr goes straight to the test's stderr, so its complaints show up in the
    // test output.
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test program that dies does not leave its server behind.
    m_processo.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_processo.start(programaServidor(), {});
    // waitForStarted only shows that the program was launched; esperarPorta waits until the server
    // actually listens.
    if (!m_processo.waitForStarted(10000) || !esperarPorta()) {
        m_motivo = QStringLiteral("o servidor Firebird não atendeu na porta %1").arg(m_porta);
        return false;
    }
    return true;
}

bool ServidorDeTeste::esperarPorta() const
{
    // Tries every 50 ms for up to 15 seconds and gives up early if the server process has already
    // exited.
    const QDeadlineTimer prazo(15000);
    while (!prazo.hasExpired()) {
        if (aceitaConexao(m_porta))
            return true;
        if (m_processo.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}
