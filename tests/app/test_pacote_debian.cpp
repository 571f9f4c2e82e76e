// The Debian package, built from this build with CPack and unpacked into a temporary folder as
// dpkg would install it: what it installs, what it depends on (runtime libraries, never
// development packages), and the unpacked programs at work - the same files as the build's
// own program on the same data, and the places an installed copy looks for its VORN.INI.
#include "support/ArquivosGerados.h"
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"
#include "support/ImpressaoQt.h"

#include <QDir>
#include <QImage>
#include <QLockFile>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Processo {
    int situacao = -1;
    QString padrao, erro;
};

Processo rodar(const QString &programa, const QStringList &argumentos,
               const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment(), int espera = 300000)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    if (!p.waitForFinished(espera))
        return {-1, {}, QStringLiteral("%1 não terminou: %2").arg(programa, p.errorString())};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString pastaDaConstrucao() { return QDir::cleanPath(QStringLiteral(VARQUEL_FIXTURE_DIR "/..")); }

// The package is built and unpacked once per build, in the build folder, and reused while it
// is newer than both programs: building it strips and compresses them, and each test of the
// group runs in a process of its own (a lock keeps two of them from building it at once).
class PacoteDebian : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("cpack")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty()) {
            falta = QStringLiteral("cpack ou dpkg-deb não instalado");
            return;
        }
        const QString pasta = pastaDaConstrucao() + QStringLiteral("/pacote-de-teste");
        QDir().mkpath(pasta);
        QLockFile trava(pasta + QStringLiteral("/.trava"));
        trava.setStaleLockTime(0);
        trava.lock();
        raiz = pasta + QStringLiteral("/raiz");
        deb = pacoteNaPasta(pasta + QStringLiteral("/deb"));
        if (!deb.isEmpty() && atualizado(deb))
            return;
        QDir(pasta + QStringLiteral("/deb")).removeRecursively();
        QDir(raiz).removeRecursively();
        const Processo cpack = rodar(QStringLiteral("cpack"),
                                     {"--config", pastaDaConstrucao() + "/CPackConfig.cmake", "-B", pasta + "/deb"});
        deb = pacoteNaPasta(pasta + QStringLiteral("/deb"));
        if (cpack.situacao != 0 || deb.isEmpty()) {
            falta = QStringLiteral("cpack falhou: ") + cpack.padrao + cpack.erro;
            return;
        }
        const Processo x = rodar(QStringLiteral("dpkg-deb"), {"-x", deb, raiz});
        if (x.situacao != 0)
            falta = QStringLiteral("dpkg-deb -x falhou: ") + x.erro;
    }
    static QString pacoteNaPasta(const QString &pasta)
    {
        const QStringList pacotes = QDir(pasta).entryList({"varquel_*.deb"}, QDir::Files);
        return pacotes.size() == 1 ? pasta + QLatin1Char('/') + pacotes.first() : QString();
    }
    static bool atualizado(const QString &pacote)
    {
        const QDateTime feito = QFileInfo(pacote).lastModified();
        for (const char *programa : {"/src/varquel", "/src/varquel-cli"})
            if (QFileInfo(pastaDaConstrucao() + QLatin1String(programa)).lastModified() > feito)
                return false;
        return QFileInfo(raiz + QStringLiteral("/usr/bin/varquel-cli")).isExecutable();
    }

    void SetUp() override
    {
        ASSERT_TRUE(falta.isEmpty()) << falta.toStdString();
    }
    void TearDown() override { encerrarDM(); }

    static QString cliInstalado() { return raiz + "/usr/bin/varquel-cli"; }
    static QString campoDoControle(const QString &campo)
    {
        return rodar(QStringLiteral("dpkg-deb"), {"-f", deb, campo}).padrao.trimmed();
    }
    // The environment of a user of the installed program: no VARQUEL_HOME, a home of its own.
    static QProcessEnvironment ambienteDoUsuario(const QString &home)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("VARQUEL_HOME"));
        ambiente.remove(QStringLiteral("XDG_CONFIG_HOME"));
        ambiente.insert(QStringLiteral("HOME"), home);
        return ambiente;
    }

    static inline QString falta, deb, raiz;
};

TEST_F(PacoteDebian, DependeDasBibliotecasDeExecucaoENuncaDePacotesDeDesenvolvimento)
{
    const QString depende = campoDoControle(QStringLiteral("Depends"));
    const QStringList pacotes = depende.split(QRegularExpression(QStringLiteral("\\s*[,|]\\s*")), Qt::SkipEmptyParts);
    for (const QString &pacote : pacotes)
        EXPECT_FALSE(pacote.section(' ', 0, 0).endsWith(QLatin1String("-dev"))) << pacote.toStdString();
    for (const char *necessario :
         {"libqt6widgets6", "libqt6printsupport6", "libfbclient2", "firebird3.0-server-core", "libc6"})
        EXPECT_TRUE(depende.contains(QString::fromLatin1(necessario))) << necessario << " em " << depende.toStdString();
    EXPECT_EQ(campoDoControle(QStringLiteral("Package")), "varquel");
    EXPECT_EQ(campoDoControle(QStringLiteral("Version")), VARQUEL_VERSION);
}

TEST_F(PacoteDebian, InstalaOsProgramasOAtalhoOsIconesOManualEAsDefinicoesDaBase)
{
    for (const char *programa : {"usr/bin/varquel", "usr/bin/varquel-cli", "usr/share/varquel/criar-base"})
        EXPECT_TRUE(QFileInfo(raiz + "/" + programa).isExecutable()) << programa;

    QFile atalho(raiz + "/usr/share/applications/varquel.desktop");
    ASSERT_TRUE(atalho.open(QIODevice::ReadOnly));
    const QString entrada = QString::fromUtf8(atalho.readAll());
    for (const char *linha : {"Exec=varquel\n", "Icon=varquel\n", "Name=Varquel 2014\n", "Categories=Office;"})
        EXPECT_TRUE(entrada.contains(QString::fromLatin1(linha))) << linha;
    for (int tamanho : {16, 32, 48, 256}) {
        const QImage icone(raiz + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/varquel.png").arg(tamanho));
        EXPECT_EQ(icone.size(), QSize(tamanho, tamanho)) << tamanho;
    }

    QStringList definicoes = QDir(raiz + "/usr/share/varquel/schema").entryList({"*.sql"}, QDir::Files, QDir::Name);
    EXPECT_EQ(definicoes, QDir(QStringLiteral(VARQUEL_SOURCE_DIR "/db/schema")).entryList({"*.sql"}, QDir::Files, QDir::Name));
    EXPECT_FALSE(QDir(raiz + "/usr/share/varquel/pcasp").entryList({"*.sql"}, QDir::Files).isEmpty());
}

// The manual page is written from the help texts: every usage --help lists has its entry,
// with the same description.
TEST_F(PacoteDebian, ManualTemCadaComandoDaAjuda)
{
    const Processo manual = rodar(QStringLiteral("gzip"), {"-dc", raiz + "/usr/share/man/man1/varquel-cli.1.gz"});
    ASSERT_EQ(manual.situacao, 0) << manual.erro.toStdString();
    EXPECT_TRUE(manual.padrao.startsWith(QLatin1String(".TH VARQUEL\\-CLI 1")));
    const Processo ajuda = rodar(cliInstalado(), {"--help"});
    ASSERT_EQ(ajuda.situacao, 0);
    static const QRegularExpression comando(QStringLiteral("^  ([a-z]+)\\b"), QRegularExpression::MultilineOption);
    int comandos = 0;
    for (auto m = comando.globalMatch(ajuda.padrao); m.hasNext(); ++comandos) {
        const QString nome = m.next().captured(1);
        EXPECT_TRUE(manual.padrao.contains(QStringLiteral(".B ") + nome)) << nome.toStdString();
    }
    EXPECT_GE(comandos, 5);
    // One entry per usage line of the help (a command may have several), and one for --help.
    EXPECT_EQ(manual.padrao.count(QStringLiteral(".TP\n.B ")), comandos + 1);
    EXPECT_TRUE(manual.padrao.contains(QStringLiteral("mostra a versão do programa e a versão do Firebird")));
    EXPECT_TRUE(manual.padrao.contains(QStringLiteral("0 sucesso, 1 concluído com erros de validação, 2 falha.")));
}

TEST_F(PacoteDebian, ProgramaDesempacotadoGeraOsMesmosArquivosQueOConstruido)
{
    BaseDeTeste base;
    base.carregarDemonstracao();
    QTemporaryDir instalado, construido;
    const QStringList gerar{"gerar", "--entidade", "1", "--mes", "03", "--layouts", "PessoaAM,LeiAto,OrgaoOficial,Bem,ParticipanteLicitacao"};

    encerrarDM();
    base.desconectar();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VARQUEL_HOME"), base.pasta());
    const Processo versao = rodar(cliInstalado(), {"versao"}, ambiente);
    EXPECT_EQ(versao.situacao, 0) << versao.erro.toStdString();
    EXPECT_TRUE(versao.padrao.startsWith(QStringLiteral("Varquel 2014 " VARQUEL_VERSION "\n"))) << versao.padrao.toStdString();

    const Processo s = rodar(cliInstalado(), gerar + QStringList{"--pasta", instalado.path()}, ambiente);
    EXPECT_LE(s.situacao, 1) << s.erro.toStdString();
    const Processo referencia = rodar(programaCli(), gerar + QStringList{"--pasta", construido.path()}, ambiente);
    EXPECT_EQ(s.situacao, referencia.situacao);
    EXPECT_FALSE(arquivosDaPasta(construido.path()).isEmpty());
    EXPECT_EQ(arquivosDaPasta(instalado.path()), arquivosDaPasta(construido.path()));
}

// Installed, the program never reads /usr/bin: the user's copy, then the machine's; with none,
// the message names both places and what to do.
TEST_F(PacoteDebian, ProgramaInstaladoLeOVornIniDoUsuarioEDizOndeProcurou)
{
    if (QFile::exists(QStringLiteral("/etc/varquel/VORN.INI")))
        GTEST_SKIP() << "este computador tem /etc/varquel/VORN.INI";
    BaseDeTeste base;
    encerrarDM();
    base.desconectar();
    QTemporaryDir home;

    const Processo semIni = rodar(cliInstalado(), {"versao"}, ambienteDoUsuario(home.path()));
    EXPECT_EQ(semIni.situacao, 2);
    EXPECT_TRUE(semIni.erro.contains(home.path() + "/.config/varquel nem em /etc/varquel")) << semIni.erro.toStdString();
    EXPECT_TRUE(semIni.erro.contains(QStringLiteral("VARQUEL_HOME"))) << semIni.erro.toStdString();

    ASSERT_TRUE(QDir().mkpath(home.filePath(".config/varquel")));
    ASSERT_TRUE(QFile::copy(base.caminhoIni(), home.filePath(".config/varquel/VORN.INI")));
    const Processo comIni = rodar(cliInstalado(), {"versao"}, ambienteDoUsuario(home.path()));
    EXPECT_EQ(comIni.situacao, 0) << comIni.erro.toStdString();
}

} // namespace
