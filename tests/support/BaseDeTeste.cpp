/*
 * Builds a throw-away local installation for one test. The constructor copies the database
 * templates into a temporary folder, writes a minimal VORN.INI and points VARQUEL_HOME at that
 * folder. The destructor closes the connections and restores the variable. conexao() opens one
 * connection per database on first use and routes it through a test server once usarServidor has
 * set one; executar, linhas and carregarDemonstracao all go through it. definirIni and removerIni
 * edit VORN.INI as WIN1252 text, using procurarChave to find a key inside its section.
 */
#include "support/BaseDeTeste.h"

#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Script.h"
#include "data/firebird/Win1252.h"
#include "support/ServidorDeTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The order must match Banco (Ano, AnoAnterior, Pcasp), because caminho indexes this array with
// the enum's value.
const char *const arquivosDosBancos[] = {"ARQ2014/VORN2014.FDB", "ARQ2013/VORN2013.FDB", "TABDEF/TCE_PCASP.FDB"};

// A missing or unreadable file gives an empty list, and definirIni then writes the section from
// scratch. Lines are split on '\n' only, so a preceding CR stays in the line and is removed later
// by trimmed().
QStringList lerLinhas(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return decodificarWin1252(f.readAll()).split(QLatin1Char('\n'));
}

// The file is truncated and rewritten whole, with lines joined by '\n', so a read-modify-write
// keeps the line layout. Unlike reading, failing to open throws Erro.
void gravarLinhas(const QString &caminho, const QStringList &linhas)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Erro(QStringLiteral("Não foi possível gravar %1").arg(caminho));
    f.write(codificarWin1252(linhas.join(QLatin1Char('\n'))));
}

bool ehSecao(const QString &linha)
{
    // Any line starting with '[' after trimming counts as a section header, even a malformed one,
    // and ends the section before it.
    return linha.trimmed().startsWith(QLatin1Char('['));
}

// Index of the line of `chave` in `secao` (-1 if absent); `fimDaSecao` receives where a new
// key of that section goes (-1 when the section does not exist).
qsizetype procurarChave(const QStringList &linhas, const QString &secao, const QString &chave, qsizetype &fimDaSecao)
{
    // fimDaSecao ends one past the section's last non-empty line, so new keys go before trailing
    // blank lines. For example, with "[VORN]", "Ano=2014", "", the header sets it to 1, the key
    // line sets it to 2, and the blank line leaves it at 2.
    fimDaSecao = -1;
    bool dentro = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString l = linhas[i].trimmed();
        if (ehSecao(l)) {
            // Section names compare case-insensitively. If the section appears twice, fimDaSecao
            // follows the later one.
            dentro = l.compare(QLatin1Char('[') + secao + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            if (dentro)
                fimDaSecao = i + 1;
            continue;
        }
        if (!dentro)
            continue;
        if (!l.isEmpty())
            fimDaSecao = i + 1;
        // The key is the text before the first '='. A line without '=' is compared whole, so a
        // bare word equal to the key matches. The first match returns, so a later duplicate is
        // never reached.
        if (l.section(QLatin1Char('='), 0, 0).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace

// The old value of VARQUEL_HOME, and whether it was set at all, are captured before qputenv
// overwrites them, so the destructor can restore or unset the variable exactly.
BaseDeTeste::BaseDeTeste()
    : m_homeAnterior(qgetenv("VARQUEL_HOME")), m_homeDefinido(qEnvironmentVariableIsSet("VARQUEL_HOME"))
{
    if (!m_pasta.isValid())
        throw Erro(QStringLiteral("Não foi possível criar a pasta temporária de teste."));
    const QString modelos = QStringLiteral(VARQUEL_FIXTURE_DIR "/");
    copiarModelo(modelos + QStringLiteral("VORN_TEMPLATE.FDB"), caminho(Banco::Ano));
    copiarModelo(modelos + QStringLiteral("VORN_TEMPLATE.FDB"), caminho(Banco::AnoAnterior));
    copiarModelo(modelos + QStringLiteral("TCE_PCASP_TEMPLATE.FDB"), caminho(Banco::Pcasp));
    escreverIniInicial();
    // Set last: if anything above throws, the destructor never runs and the variable was never
    // changed.
    qputenv("VARQUEL_HOME", QFile::encodeName(m_pasta.path()));
}

BaseDeTeste::~BaseDeTeste()
{
    // Connections are closed first, while the temporary folder and its database files still exist.
    for (auto &c : m_conexoes)
        c.reset();
    if (m_homeDefinido)
        qputenv("VARQUEL_HOME", m_homeAnterior);
    else
        qunsetenv("VARQUEL_HOME");
}

QString BaseDeTeste::pasta() const
{
    return m_pasta.path() + QLatin1Char('/');
}

QString BaseDeTeste::caminhoIni() const
{
    return pasta() + QStringLiteral("VORN.INI");
}

QString BaseDeTeste::caminho(Banco banco) const
{
    return pasta() + QLatin1String(arquivosDosBancos[static_cast<int>(banco)]);
}

void BaseDeTeste::copiarModelo(const QString &modelo, const QString &destino)
{
    // Creates ARQ2014, ARQ2013 or TABDEF as needed. QFile::copy does not overwrite, so the
    // destination has to be new.
    QDir().mkpath(QFileInfo(destino).path());
    if (!QFile::copy(modelo, destino))
        throw Erro(QStringLiteral("Não foi possível copiar %1 para %2").arg(modelo, destino));
    // Owner read and write are set whatever permissions the template had, so the copy can be
    // written.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

void BaseDeTeste::escreverIniInicial()
{
    // Servidor stays empty, which means local mode. The final empty string makes the file end with
    // a newline.
    gravarLinhas(caminhoIni(), {
                                   QStringLiteral("[VORN]"),
                                   QStringLiteral("Ano=2014"),
                                   QStringLiteral("Servidor="),
                                   QStringLiteral("Caminho_Base_Dados=") + pasta(),
                                   QStringLiteral("Diretorio_Servidor=") + pasta(),
                                   QStringLiteral("DLL=libfbclient.so.2"),
                                   QString(),
                               });
}

// The owner of the template databases (scripts/create-db), which is also the user the program
// connects as: tables a test creates then belong to the user the code under test uses.
QString BaseDeTeste::usuarioDeTeste()
{
    // Used when VARQUEL_DB_USER is not set.
    return qEnvironmentVariable("VARQUEL_DB_USER", QStringLiteral("QDLWRTX5"));
}

ParametrosConexao BaseDeTeste::parametros(const QString &caminhoBanco)
{
    ParametrosConexao p;
    p.banco = caminhoBanco;
    p.usuario = usuarioDeTeste();
    return p;
}

ConexaoFirebird &BaseDeTeste::conexao(Banco banco)
{
    // Each database gets one connection, reused until usarServidor or the destructor resets it.
    auto &c = m_conexoes[static_cast<int>(banco)];
    if (!c) {
        ParametrosConexao p = parametros(caminho(banco));
        if (!m_servidor.isEmpty()) {
            // With a server in use, the file path is prefixed by the server and a colon, and the
            // server's password is used.
            p.banco = m_servidor + QLatin1Char(':') + p.banco;
            p.senha = m_senha;
        }
        c = std::make_unique<ConexaoFirebird>(p);
    }
    // Called on every access, including for a cached connection after desconectar.
    c->garantirConexao();
    return *c;
}

void BaseDeTeste::usarServidor(const ServidorDeTeste &servidor, const QString &servidorNoIni)
{
    // The old connections are dropped so the next conexao call builds them with the server
    // address.
    for (auto &c : m_conexoes)
        c.reset();
    m_servidor = servidor.servidorComPorta();
    m_senha = servidor.senha();
    definirIni(QStringLiteral("Servidor"), servidorNoIni);
    definirIni(QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    definirIni(QStringLiteral("USUARIO_BANCO"), servidor.usuario(), QStringLiteral("VARQUEL2013"));
    definirIni(QStringLiteral("SENHA_BANCO"), servidor.senha(), QStringLiteral("VARQUEL2013"));
}

void BaseDeTeste::desconectar()
{
    // The objects are kept, so later conexao calls reuse them rather than building new ones.
    for (auto &c : m_conexoes)
        if (c)
            c->desconectar();
}

void BaseDeTeste::carregarDemonstracao()
{
    const QDir pasta(QStringLiteral(VARQUEL_SOURCE_DIR "/db/demo/2014"));
    // Scripts run in file-name order. Each goes through executar, so its statements are split and
    // run one by one.
    for (const QString &nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Erro(QStringLiteral("Arquivo de demonstração ilegível: ") + arquivo.fileName());
        executar(QString::fromUtf8(arquivo.readAll()));
    }
    // The court's table files the demo installs in TABDEF.
    const QDir tabelas(QStringLiteral(VARQUEL_SOURCE_DIR "/db/demo/tabdef"));
    for (const QString &nome : tabelas.entryList(QDir::Files))
        QFile::copy(tabelas.filePath(nome), m_pasta.path() + QStringLiteral("/TABDEF/") + nome);
}

QStringList BaseDeTeste::linhas(const QString &sql, Banco banco)
{
    // Each field is read with comoTexto, so the values match what the program itself reads.
    ClientDataSet cds = ClientDataSet::consultar(conexao(banco), sql);
    QStringList r;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        QStringList campos;
        for (int i = 0; i < cds.quantidadeCampos(); ++i)
            campos << cds.campo(i).comoTexto();
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

void BaseDeTeste::executar(const QString &sql, Banco banco)
{
    ConexaoFirebird &c = conexao(banco);
    // Every piece returned by dividirScript runs separately on the same connection.
    for (const QString &comando : dividirScript(sql))
        c.executar(comando);
}

void BaseDeTeste::definirIni(const QString &chave, const QString &valor, const QString &secao)
{
    // An existing key is replaced in place, a missing key goes after the section's last non-empty
    // line, and a missing section is appended with the key. For example, setting CHAVE_TRAVA in
    // VARQUEL2013 on the initial file adds "[VARQUEL2013]" and the key after its trailing empty
    // line.
    QStringList linhas = lerLinhas(caminhoIni());
    qsizetype fim = -1;
    const qsizetype i = procurarChave(linhas, secao, chave, fim);
    const QString linha = chave + QLatin1Char('=') + valor;
    if (i >= 0)
        linhas[i] = linha;
    else if (fim >= 0)
        linhas.insert(fim, linha);
    else
        linhas << QLatin1Char('[') + secao + QLatin1Char(']') << linha;
    gravarLinhas(caminhoIni(), linhas);
}

void BaseDeTeste::removerIni(const QString &chave, const QString &secao)
{
    QStringList linhas = lerLinhas(caminhoIni());
    qsizetype fim = -1;
    const qsizetype i = procurarChave(linhas, secao, chave, fim);
    // The file is rewritten only when the key was found; a missing key or section leaves it
    // untouched.
    if (i >= 0) {
        linhas.removeAt(i);
        gravarLinhas(caminhoIni(), linhas);
    }
}
