// Locations derived from VORN.INI: every code in server and local mode, with the Windows
// workstation separator "\" and the Linux one "/", the folders some codes create, and the
// errors of a bad year or code.
#include "core/config/CaminhoDB.h"
#include "core/test_config_ambiente.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of the table: a setting, the workstation separator, a code, the path expected back and
// the folder that code must create. Rows with five values leave pastaACriar empty, and that empty
// string is what the test compares for codes that create nothing.
struct CasoCaminho {
    const char *nome;
    ConfiguracaoVorn cfg;
    QChar separador;
    const char *tipo;
    QString esperado;
    QString pastaACriar = {};
};

// gtest finds this PrintTo by argument lookup and uses it to name a failing parameter. Many rows
// share a name, so the code is printed with it to pick out the row.
void PrintTo(const CasoCaminho &caso, std::ostream *os) { *os << caso.nome << " " << caso.tipo; }

// A Windows workstation against a Windows server: data under C:\VORN_8\CIDADES\X\ on the
// server, \\srv\vorn_8\cidades\x\ as the workstation sees it.
ConfiguracaoVorn servidorWindows()
{
    ConfiguracaoVorn cfg;
    cfg.ano = QStringLiteral("2014");
    cfg.servidor = QStringLiteral("srv");
    // The B codes build on this path with "srv:" in front; the D codes build on diretorioServidor,
    // so the two never mix in the expected values.
    cfg.caminhoBaseDados = QStringLiteral("C:\\VORN_8\\CIDADES\\X\\");
    cfg.diretorioServidor = QStringLiteral("\\\\srv\\vorn_8\\cidades\\x\\");
    return cfg;
}

// A Linux workstation against a Linux server.
ConfiguracaoVorn servidorLinux()
{
    ConfiguracaoVorn cfg;
    cfg.ano = QStringLiteral("2014");
    cfg.servidor = QStringLiteral("srv");
    // Only this exact value switches the server-side (B) paths to "/". The srvLinuxMinusculo rows
    // show "linux" still yields "srv:/dados/ARQ2014\".
    cfg.soServidor = QStringLiteral("LINUX");
    cfg.caminhoBaseDados = QStringLiteral("/dados/");
    cfg.diretorioServidor = QStringLiteral("/mnt/vorn_8/cidades/x/");
    return cfg;
}

// No servidor is set, and the locWin rows show that this gives local mode. Both remote folders
// hold text that no local expected path contains, so a local code that used them would fail its
// row.
ConfiguracaoVorn localWindows()
{
    ConfiguracaoVorn cfg;
    cfg.ano = QStringLiteral("2014");
    cfg.caminhoBaseDados = QStringLiteral("C:\\DADOS\\");
    cfg.diretorioServidor = QStringLiteral("\\\\outro\\lugar\\");
    cfg.diretorioServidorTabdef = QStringLiteral("\\\\tab\\VORN_8\\");
    return cfg;
}

// The base path holds "vorn_8", so TB and EXE exercise the cut at it: "/srv/vorn_8/cidades/x/"
// gives "/srv/VORN_8/TABDEF/".
ConfiguracaoVorn localLinux()
{
    ConfiguracaoVorn cfg;
    cfg.ano = QStringLiteral("2014");
    cfg.caminhoBaseDados = QStringLiteral("/srv/vorn_8/cidades/x/");
    return cfg;
}

// Takes the setting by value, so the lambda changes a copy and each row can differ from a base
// setting in a field or two, inline in the table.
template <typename F>
ConfiguracaoVorn com(ConfiguracaoVorn cfg, F ajuste)
{
    ajuste(cfg);
    return cfg;
}

// Passed as the workstation separator; it decides the D-side suffixes, as "srvWinWorkstationLinux"
// "D" ending in "ARQ2014/" shows.
const QChar WIN = u'\\';
const QChar LIN = u'/';

// These equal diretorioServidor and caminhoBaseDados of servidorWindows, so each expected path
// reads as base plus suffix.
const QString W_DIR = QStringLiteral("\\\\srv\\vorn_8\\cidades\\x\\");
const QString W_CAM = QStringLiteral("C:\\VORN_8\\CIDADES\\X\\");

// Year codes subtract from ano: with 2014, "DA2" gives ARQ2012 and "B4A" gives ARQ2010. Lower case
// is accepted ("ba3" gives ARQ2011). In local mode the unknown code "XYZ" and "BKA" both land on
// TABDEF, while in server mode "XYZ" and "" give an empty path.
const CasoCaminho CASOS[] = {
    // Server mode, Windows workstation and server.
    {"srvWin", servidorWindows(), WIN, "D", W_DIR + "ARQ2014\\"},
    {"srvWin", servidorWindows(), WIN, "d", W_DIR + "ARQ2014\\"},
    {"srvWin", servidorWindows(), WIN, "B", "srv:" + W_CAM + "ARQ2014\\"},
    {"srvWin", servidorWindows(), WIN, "DA", W_DIR + "ARQ2013\\"},
    {"srvWin", servidorWindows(), WIN, "DA2", W_DIR + "ARQ2012\\"},
    {"srvWin", servidorWindows(), WIN, "BA", "srv:" + W_CAM + "ARQ2013\\"},
    {"srvWin", servidorWindows(), WIN, "ba3", "srv:" + W_CAM + "ARQ2011\\"},
    {"srvWin", servidorWindows(), WIN, "B2A", "srv:" + W_CAM + "ARQ2012\\"},
    {"srvWin", servidorWindows(), WIN, "B2AX", "srv:" + W_CAM + "ARQ2012\\"},
    {"srvWin", servidorWindows(), WIN, "B3A", "srv:" + W_CAM + "ARQ2011\\"},
    {"srvWin", servidorWindows(), WIN, "B4A", "srv:" + W_CAM + "ARQ2010\\"},
    {"srvWin", servidorWindows(), WIN, "TD", "\\\\srv\\VORN_8\\TABDEF\\"},
    {"srvWin", servidorWindows(), WIN, "TB", "srv:C:\\VORN_8\\TABDEF\\"},
    {"srvWin", servidorWindows(), WIN, "BK", W_CAM + "ARQ2014\\"},
    {"srvWin", servidorWindows(), WIN, "BKA", W_CAM + "ARQ2013\\"},
    {"srvWin", servidorWindows(), WIN, "BKT", W_CAM + "ARQ2014\\TEMP\\"},
    {"srvWin", servidorWindows(), WIN, "BKAD", W_DIR + "ARQ2014\\BCK\\", W_DIR + "ARQ2014\\BCK\\"},
    {"srvWin", servidorWindows(), WIN, "BKAB", W_CAM + "ARQ2014\\BCK\\", W_DIR + "ARQ2014\\BCK\\"},
    {"srvWin", servidorWindows(), WIN, "AP", W_DIR},
    {"srvWin", servidorWindows(), WIN, "TPD", W_DIR + "ARQ2014\\TEMP\\", W_DIR + "ARQ2014\\TEMP\\"},
    {"srvWin", servidorWindows(), WIN, "TPB", W_CAM + "ARQ2014\\TEMP\\", W_DIR + "ARQ2014\\TEMP\\"},
    {"srvWin", servidorWindows(), WIN, "DE", W_DIR + "ARQ2014\\EXPORTA\\", W_DIR + "ARQ2014\\EXPORTA\\"},
    {"srvWin", servidorWindows(), WIN, "DI", W_DIR + "ARQ2014\\IMPORTA\\", W_DIR + "ARQ2014\\IMPORTA\\"},
    {"srvWin", servidorWindows(), WIN, "RTM", W_DIR + "RTM\\", W_DIR + "RTM\\"},
    {"srvWin", servidorWindows(), WIN, "EXE", "\\\\srv\\VORN_8\\"},
    {"srvWin", servidorWindows(), WIN, "XYZ", ""},
    {"srvWin", servidorWindows(), WIN, "", ""},
    // Settings of their own for the TABDEF folders; folders already ending in "\".
    {"srvWinTabdef",
     com(servidorWindows(),
         [](auto &c) {
             // With all three TABDEF settings given, TB is servidorTabdef, ":",
             // caminhoBaseDadosTabdef and "TABDEF\". TD cuts diretorioServidorTabdef at "Vorn_8"
             // and writes it as "VORN_8". A value of blanks counts as unset and falls back to
             // diretorioServidor.
             c.servidorTabdef = "tabsrv";
             c.caminhoBaseDadosTabdef = "D:\\TAB\\";
             c.diretorioServidorTabdef = "\\\\tab\\share\\Vorn_8\\x\\";
         }),
     WIN, "TB", "tabsrv:D:\\TAB\\TABDEF\\"},
    {"srvWinTabdef", com(servidorWindows(), [](auto &c) { c.diretorioServidorTabdef = "\\\\tab\\share\\Vorn_8\\x\\"; }),
     WIN, "TD", "\\\\tab\\share\\VORN_8\\TABDEF\\"},
    {"srvWinTabdefBrancos", com(servidorWindows(), [](auto &c) { c.diretorioServidorTabdef = "   "; }), WIN, "TD",
     "\\\\srv\\VORN_8\\TABDEF\\"},
    {"srvWinSemVorn8", com(servidorWindows(), [](auto &c) { c.diretorioServidor = "E:\\DADOS\\"; }), WIN, "TD",
     "E:\\DADOS\\TABDEF\\"},
    {"srvWinSemVorn8", com(servidorWindows(), [](auto &c) { c.diretorioServidor = "E:\\DADOS\\"; }), WIN, "EXE",
     "E:\\DADOS\\"},
    // The server's separator follows SO_Servidor "LINUX" exactly; "linux" is not it.
    {"srvLinux", servidorLinux(), LIN, "B", "srv:/dados/ARQ2014/"},
    {"srvLinux", servidorLinux(), LIN, "BA", "srv:/dados/ARQ2013/"},
    {"srvLinux", servidorLinux(), LIN, "BA3", "srv:/dados/ARQ2011/"},
    {"srvLinux", servidorLinux(), LIN, "B4A", "srv:/dados/ARQ2010/"},
    {"srvLinux", servidorLinux(), LIN, "TB", "srv:/dados/TABDEF/"},
    {"srvLinux", servidorLinux(), LIN, "BKT", "/dados/ARQ2014/TEMP/"},
    {"srvLinux", servidorLinux(), LIN, "BKAB", "/dados/ARQ2014/BCK/", "/mnt/vorn_8/cidades/x/ARQ2014/BCK/"},
    {"srvLinux", servidorLinux(), LIN, "D", "/mnt/vorn_8/cidades/x/ARQ2014/"},
    {"srvLinux", servidorLinux(), LIN, "TD", "/mnt/VORN_8/TABDEF/"},
    {"srvLinux", servidorLinux(), LIN, "EXE", "/mnt/VORN_8/"},
    {"srvLinux", servidorLinux(), LIN, "RTM", "/mnt/vorn_8/cidades/x/RTM/", "/mnt/vorn_8/cidades/x/RTM/"},
    {"srvLinuxMinusculo", com(servidorLinux(), [](auto &c) { c.soServidor = "linux"; }), LIN, "B",
     "srv:/dados/ARQ2014\\"},
    {"srvLinuxMinusculo", com(servidorLinux(), [](auto &c) { c.soServidor = "linux"; }), LIN, "TB",
     "srv:/dados/\\TABDEF\\"},
    {"srvWinWorkstationLinux", servidorWindows(), LIN, "B", "srv:" + W_CAM + "ARQ2014\\"},
    {"srvWinWorkstationLinux", servidorWindows(), LIN, "D", W_DIR + "ARQ2014/"},
    // Local mode, Windows workstation.
    {"locWin", localWindows(), WIN, "B", "C:\\DADOS\\ARQ2014\\"},
    {"locWin", localWindows(), WIN, "D", "C:\\DADOS\\ARQ2014\\"},
    {"locWin", localWindows(), WIN, "BK", "C:\\DADOS\\ARQ2014\\"},
    {"locWin", localWindows(), WIN, "BA", "C:\\DADOS\\ARQ2013\\"},
    {"locWin", localWindows(), WIN, "BA3", "C:\\DADOS\\ARQ2011\\"},
    {"locWin", localWindows(), WIN, "DA2", "C:\\DADOS\\ARQ2012\\"},
    {"locWin", localWindows(), WIN, "B2A", "C:\\DADOS\\ARQ2012\\"},
    {"locWin", localWindows(), WIN, "B3A", "C:\\DADOS\\ARQ2011\\"},
    {"locWin", localWindows(), WIN, "B4A", "C:\\DADOS\\ARQ2010\\"},
    {"locWin", localWindows(), WIN, "AP", "C:\\DADOS\\"},
    {"locWin", localWindows(), WIN, "BKAD", "C:\\DADOS\\ARQ2014\\BCK\\", "C:\\DADOS\\ARQ2014\\BCK\\"},
    {"locWin", localWindows(), WIN, "BKAB", "C:\\DADOS\\ARQ2014\\BCK\\", "C:\\DADOS\\ARQ2014\\BCK\\"},
    {"locWin", localWindows(), WIN, "TPB", "C:\\DADOS\\ARQ2014\\TEMP\\", "C:\\DADOS\\ARQ2014\\TEMP\\"},
    {"locWin", localWindows(), WIN, "TPD", "C:\\DADOS\\ARQ2014\\TEMP\\", "C:\\DADOS\\ARQ2014\\TEMP\\"},
    {"locWin", localWindows(), WIN, "DE", "C:\\DADOS\\ARQ2014\\EXPORTA\\", "C:\\DADOS\\ARQ2014\\EXPORTA\\"},
    {"locWin", localWindows(), WIN, "DI", "C:\\DADOS\\ARQ2014\\IMPORTA\\", "C:\\DADOS\\ARQ2014\\IMPORTA\\"},
    {"locWin", localWindows(), WIN, "RTM", "C:\\DADOS\\RTM\\", "C:\\DADOS\\RTM\\"},
    {"locWin", localWindows(), WIN, "EXE", "C:\\DADOS\\"},
    // TABDEF under Caminho_Base_Dados, whatever Diretorio_Servidor_TABDEF says.
    {"locWin", localWindows(), WIN, "TD", "C:\\DADOS\\TABDEF\\"},
    {"locWin", localWindows(), WIN, "TB", "C:\\DADOS\\TABDEF\\"},
    {"locWin", localWindows(), WIN, "BKA", "C:\\DADOS\\TABDEF\\"},
    {"locWin", localWindows(), WIN, "XYZ", "C:\\DADOS\\TABDEF\\"},
    {"locWinVorn8", com(localWindows(), [](auto &c) { c.caminhoBaseDados = "C:\\vorn_8\\cidades\\x\\"; }), WIN, "TD",
     "C:\\VORN_8\\TABDEF\\"},
    {"locWinVorn8", com(localWindows(), [](auto &c) { c.caminhoBaseDados = "C:\\vorn_8\\cidades\\x\\"; }), WIN, "EXE",
     "C:\\VORN_8\\"},
    // Local mode, Linux workstation: "\" never appears.
    {"locLinux", localLinux(), LIN, "B", "/srv/vorn_8/cidades/x/ARQ2014/"},
    {"locLinux", localLinux(), LIN, "BA", "/srv/vorn_8/cidades/x/ARQ2013/"},
    {"locLinux", localLinux(), LIN, "BKAD", "/srv/vorn_8/cidades/x/ARQ2014/BCK/", "/srv/vorn_8/cidades/x/ARQ2014/BCK/"},
    {"locLinux", localLinux(), LIN, "RTM", "/srv/vorn_8/cidades/x/RTM/", "/srv/vorn_8/cidades/x/RTM/"},
    {"locLinux", localLinux(), LIN, "TB", "/srv/VORN_8/TABDEF/"},
    {"locLinux", localLinux(), LIN, "EXE", "/srv/VORN_8/"},
    {"locLinuxSoLinux", com(localLinux(), [](auto &c) { c.soServidor = "LINUX"; }), LIN, "B",
     "/srv/vorn_8/cidades/x/ARQ2014/"},
    // Nothing set at all (no VORN.INI): local mode on empty paths.
    {"vazio", ConfiguracaoVorn(), LIN, "B", "ARQ/"},
    {"vazio", ConfiguracaoVorn(), LIN, "TB", "/TABDEF/"},
    // The year is written back without leading zeros.
    {"anoZeros", com(localLinux(), [](auto &c) { c.ano = "02014"; }), LIN, "BA", "/srv/vorn_8/cidades/x/ARQ2013/"},
};

// No state of its own; each instance receives one CASOS row through GetParam().
class CaminhoDBCasos : public testing::TestWithParam<CasoCaminho> {};

// Checks the path and the folder together. montarCaminhoDB only reports the folder: the error test
// below gets pastaACriar from it for a folder that cannot be made, while CaminhoDB throws for the
// same case.
TEST_P(CaminhoDBCasos, CaminhoEPastaACriar)
{
    const CasoCaminho &caso = GetParam();
    // Codes are plain ASCII, so Latin-1 is enough; the "" row passes an empty code.
    const LocalCaminhoDB local = montarCaminhoDB(QLatin1String(caso.tipo), caso.cfg, caso.separador);
    EXPECT_EQ(local.caminho, caso.esperado);
    EXPECT_EQ(local.pastaACriar, caso.pastaACriar);
}

// ValuesIn makes one test per row, numbered by its index in CASOS; PrintTo adds name and code to
// the output.
INSTANTIATE_TEST_SUITE_P(Tabela, CaminhoDBCasos, testing::ValuesIn(CASOS));

TEST(CortarVorn8, PrimeiraOcorrenciaEmQualquerCaixa)
{
    // The cut ends just after the first "vorn_8" in any case, written as "VORN_8", and drops the
    // rest: "/a/vorn_8/b/VORN_8/c/" gives "/a/VORN_8". Text without that exact run, such as
    // "C:\VORN_\8" or "", comes back unchanged.
    const std::pair<QString, QString> casos[] = {
        {"\\\\srv\\vorn_8\\cidades\\x\\", "\\\\srv\\VORN_8"},
        {"C:\\Vorn_8", "C:\\VORN_8"},
        {"/a/vorn_8/b/VORN_8/c/", "/a/VORN_8"},
        {"VORN_8", "VORN_8"},
        {"C:\\VORN_\\8", "C:\\VORN_\\8"},
        {"/dados/", "/dados/"},
        {"", ""},
    };
    // The streamed path names the failing case, since the loop runs as one test.
    for (const auto &[caminho, esperado] : casos)
        EXPECT_EQ(cortarVorn8(caminho), esperado) << caminho.toStdString();
}

// A code that needs the year minus n never yields a path from a year or n that is not a number.
TEST(CaminhoDBErros, AnoOuNumeroQueNaoSaoNumeros)
{
    // mensagem is the exact text Erro::mensagem() must return.
    struct Caso {
        ConfiguracaoVorn cfg;
        const char *tipo;
        QString mensagem;
    };
    // The first six fail on the year, which the message quotes as written, the empty one included.
    // "BKA" is among them because in server mode it means ARQ2013. The last three fail on the
    // code, and "da1x" comes back as "DA1X", so the code is upper-cased before the check.
    const Caso casos[] = {
        {com(servidorWindows(), [](auto &c) { c.ano = "20l4"; }), "BA", "Ano inválido no VORN.INI: 20l4"},
        {com(servidorWindows(), [](auto &c) { c.ano = ""; }), "DA", "Ano inválido no VORN.INI: "},
        {com(servidorWindows(), [](auto &c) { c.ano = "abc"; }), "B3A", "Ano inválido no VORN.INI: abc"},
        {com(servidorWindows(), [](auto &c) { c.ano = "abc"; }), "BKA", "Ano inválido no VORN.INI: abc"},
        {com(localWindows(), [](auto &c) { c.ano = "abc"; }), "DA2", "Ano inválido no VORN.INI: abc"},
        {com(localWindows(), [](auto &c) { c.ano = "abc"; }), "B2A", "Ano inválido no VORN.INI: abc"},
        {servidorWindows(), "BAX", "Código de local inválido: BAX"},
        {servidorWindows(), "da1x", "Código de local inválido: DA1X"},
        {localWindows(), "BA-", "Código de local inválido: BA-"},
    };
    for (const Caso &caso : casos) {
        // Reaching ADD_FAILURE means nothing was thrown; the path printed shows what came back
        // instead. Only Erro is caught, so any other exception leaves the loop and gtest reports
        // it.
        try {
            const LocalCaminhoDB local = montarCaminhoDB(QLatin1String(caso.tipo), caso.cfg, WIN);
            ADD_FAILURE() << caso.tipo << " gave " << local.caminho.toStdString();
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), caso.mensagem) << caso.tipo;
        }
    }
}

// Codes that need no arithmetic on the year take it as written.
TEST(CaminhoDBErros, AnoNaoNumericoSemSubtracaoNaoFalha)
{
    const ConfiguracaoVorn cfg = com(localWindows(), [](auto &c) { c.ano = "abc"; });
    // Traced: "C:\DADOS\" + "ARQ" + "abc" + "\".
    EXPECT_EQ(montarCaminhoDB("B", cfg, WIN).caminho, "C:\\DADOS\\ARQabc\\");
}

// Each test gets a fresh QTemporaryDir, removed with its contents at the end, so folders made by
// one test never satisfy another.
class CaminhoDBPastas : public testing::Test {
protected:
    QTemporaryDir temp;
    // temp.path() has no trailing separator; the "/" lets callers append names as the code joins
    // them.
    QString raiz() const { return temp.path() + u'/'; }

    // The D side points at a temporary folder, while the B side stays "/dados/". For BKAB and TPB
    // the returned path is therefore on "/dados/", but the folder is still made under dir.
    ConfiguracaoVorn servidor(const QString &dir) const
    {
        ConfiguracaoVorn cfg = servidorLinux();
        cfg.diretorioServidor = dir;
        return cfg;
    }

    ConfiguracaoVorn local(const QString &cam) const
    {
        ConfiguracaoVorn cfg = localLinux();
        cfg.caminhoBaseDados = cam;
        return cfg;
    }
};

TEST_F(CaminhoDBPastas, CodigosQueCriamPastaCriamComTodosOsPais)
{
    // Each tuple holds a setting, a code, the path returned and the folder that must exist
    // afterwards. RTM uses est2 and loc2, whose parents no earlier row has made, so the whole
    // chain must be created from nothing.
    const std::tuple<ConfiguracaoVorn, const char *, QString, QString> casos[] = {
        {servidor(raiz() + "est/"), "BKAD", raiz() + "est/ARQ2014/BCK/", raiz() + "est/ARQ2014/BCK/"},
        {servidor(raiz() + "est/"), "BKAB", "/dados/ARQ2014/BCK/", raiz() + "est/ARQ2014/BCK/"},
        {servidor(raiz() + "est/"), "TPD", raiz() + "est/ARQ2014/TEMP/", raiz() + "est/ARQ2014/TEMP/"},
        {servidor(raiz() + "est/"), "TPB", "/dados/ARQ2014/TEMP/", raiz() + "est/ARQ2014/TEMP/"},
        {servidor(raiz() + "est/"), "DE", raiz() + "est/ARQ2014/EXPORTA/", raiz() + "est/ARQ2014/EXPORTA/"},
        {servidor(raiz() + "est/"), "DI", raiz() + "est/ARQ2014/IMPORTA/", raiz() + "est/ARQ2014/IMPORTA/"},
        {servidor(raiz() + "est2/"), "RTM", raiz() + "est2/RTM/", raiz() + "est2/RTM/"},
        {local(raiz() + "loc/"), "BKAB", raiz() + "loc/ARQ2014/BCK/", raiz() + "loc/ARQ2014/BCK/"},
        {local(raiz() + "loc/"), "TPD", raiz() + "loc/ARQ2014/TEMP/", raiz() + "loc/ARQ2014/TEMP/"},
        {local(raiz() + "loc2/"), "RTM", raiz() + "loc2/RTM/", raiz() + "loc2/RTM/"},
    };
    for (const auto &[cfg, tipo, esperado, pasta] : casos) {
        // Unlike montarCaminhoDB, CaminhoDB returns only the path and makes pastaACriar on disk.
        EXPECT_EQ(CaminhoDB(QLatin1String(tipo), cfg, u'/'), esperado) << tipo;
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << tipo << " " << pasta.toStdString();
        // A second call finds the folder there and still answers.
        EXPECT_EQ(CaminhoDB(QLatin1String(tipo), cfg, u'/'), esperado) << tipo;
    }
}

TEST_F(CaminhoDBPastas, CodigosQueNaoCriamPastaNaoTocamNoDisco)
{
    const ConfiguracaoVorn cfg = servidor(raiz() + "est/");
    // If any of these codes made a folder, "est" or something under it would now exist. The result
    // is discarded; only the disk is checked.
    for (const char *tipo : {"D", "DA", "TD", "AP", "EXE", "BKT"})
        CaminhoDB(QLatin1String(tipo), cfg, u'/');
    EXPECT_FALSE(QFileInfo::exists(raiz() + "est"));
}

// Tests may run as root, for whom no folder is read-only: a path under a regular file
// can be made by nobody.
TEST_F(CaminhoDBPastas, PastaQueNaoPodeSerCriadaLevantaErro)
{
    // Used as a folder, this regular file makes every path below it impossible to create.
    escreverArquivo(raiz() + "arquivo", "x");
    const std::pair<ConfiguracaoVorn, const char *> casos[] = {
        {servidor(raiz() + "arquivo/"), "BKAD"},
        {servidor(raiz() + "arquivo/"), "TPB"},
        {servidor(raiz() + "arquivo/"), "RTM"},
        {local(raiz() + "arquivo/"), "DE"},
    };
    for (const auto &[cfg, tipo] : casos) {
        // The expected message quotes the folder exactly as montarCaminhoDB computes it, and that
        // call does not fail.
        const QString pasta = montarCaminhoDB(QLatin1String(tipo), cfg, u'/').pastaACriar;
        try {
            CaminhoDB(QLatin1String(tipo), cfg, u'/');
            ADD_FAILURE() << tipo << " did not fail";
        } catch (const Erro &erro) {
            EXPECT_EQ(erro.mensagem(), "Não é possível criar o diretório: " + pasta) << tipo;
        }
    }
    // The failed attempts must leave the file that blocked them untouched.
    EXPECT_EQ(lerArquivo(raiz() + "arquivo"), "x");
}

// CaminhoDB(Tipo) reads VORN.INI at every call: an edit takes effect at the next lookup.
TEST(CaminhoDBArquivo, LeOVornIniACadaChamada)
{
    QTemporaryDir temp;
    AmbienteTemporario ambiente;
    // camIniUsuario looks for the ini in the program folder set here. As test_config_usuario.cpp
    // shows, with APPDATA removed it never switches to a per-user copy.
    ambiente.definir("VARQUEL_HOME", temp.path());
    ambiente.remover("APPDATA");
    const QString ini = temp.path() + "/vorn.ini";
    // The file name, section and keys are in lower case and the lines end in CR LF. The lookup
    // still finds them, and LINUX gives "srv:/dados/ARQ2014/".
    escreverArquivo(ini, "[vorn]\r\nano=2014\r\nSERVIDOR=srv\r\nso_servidor=LINUX\r\nCaminho_Base_Dados=/dados/\r\n");
    EXPECT_EQ(CaminhoDB("B"), "srv:/dados/ARQ2014/");
    EXPECT_EQ(CaminhoDB("BA"), "srv:/dados/ARQ2013/");

    // With no SERVIDOR the second file means local mode: "/local/" + "ARQ2015/".
    escreverArquivo(ini, "[VORN]\r\nAno=2015\r\nCaminho_Base_Dados=/local/\r\n");
    EXPECT_EQ(CaminhoDB("B"), "/local/ARQ2015/");

    QFile::remove(ini);
    // With the file gone every setting is empty, giving the same "ARQ/" as the "vazio" row.
    EXPECT_EQ(CaminhoDB("B"), "ARQ/");
}

} // namespace
