// VORN.INI as a Windows INI file: how it reads, and how writing one key leaves every
// other byte of a file the accounting product also writes.
#include "core/Erro.h"
#include "core/config/Ambiente.h"
#include "core/config/ArquivoIni.h"
#include "core/config/VornIni.h"
#include "core/test_config_ambiente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file as the product leaves it: CR LF, comments, keys before any section, odd spacing.
const QByteArray VORN_WINDOWS =
    "; configuracao do VORN\r\n"
    "solta=fora\r\n"
    "[ Vorn ]\r\n"
    "Ano = 2014  \r\n"
    "  Servidor\t=\tsrv\r\n"
    "; Servidor=comentado\r\n"
    "SO_Servidor=\"LINUX\"\r\n"
    "Vazio=\r\n"
    "Caminho=  'C:\\Dados Gerais\\'  \r\n"
    "Espaco=\xA0x\xA0\r\n"
    "Ano=1999\r\n"
    "DLL=fbclient.dll\r\n"
    "\r\n"
    "[CONTABIL]\r\n"
    "Ano=2010\r\n"
    "Usuario=Jos\xE9\r\n"
    "\r\n"
    "[vorn]\r\n"
    "Depois=segunda\r\n";

// The text is parsed straight from bytes, with no file. Each case reads with "?" as the default,
// so an expected "?" means the key was not found.
TEST(ArquivoIniLeitura, ComoOWindowsLe)
{
    const ArquivoIni ini(VORN_WINDOWS);
    const std::tuple<const char *, const char *, QString> casos[] = {
        {"VORN", "ano", "2014"},            // case of section and key ignored, value trimmed, first key wins
        {"vorn", "SERVIDOR", "srv"},        // tabs around the "=" trimmed
        {"VORN", "SO_Servidor", "LINUX"},   // enclosing quotes dropped
        {"VORN", "Caminho", "C:\\Dados Gerais\\"},
        {"VORN", "Espaco", QStringLiteral("\u00A0x\u00A0")}, // a no-break space is not a blank
        {"VORN", "DLL", "fbclient.dll"},
        {"CONTABIL", "Ano", "2010"},        // same key, other section
        {"Contabil", "usuario", QStringLiteral("José")}, // Windows-1252
        {"VORN", "Depois", "segunda"},      // a later section of the same name is read too
        {"VORN", "solta", "?"},             // keys before any section belong to none
        {"VORN", "; Servidor", "?"},        // comments are not keys
        {"VORN", "Inexistente", "?"},
        {"NADA", "Ano", "?"},
    };
    for (const auto &[secao, chave, esperado] : casos)
        EXPECT_EQ(ini.ler(secao, chave, "?"), esperado) << secao << "/" << chave;
    // A key present with no value is empty, not the default.
    EXPECT_EQ(ini.ler("VORN", "Vazio", "padrao"), "");
    // The key is found whatever its case, so "vazio" matches the "Vazio=" line.
    EXPECT_TRUE(ini.contem("VORN", "vazio"));
}

TEST(ArquivoIniLeitura, ArquivoAusenteOuSoComLF)
{
    QTemporaryDir temp;
    // A missing file loads as an empty INI, so every read falls back to its default.
    const ArquivoIni ausente = ArquivoIni::carregar(temp.path() + "/VORN.INI");
    EXPECT_EQ(ausente.ler("VORN", "SO_Servidor", "WINDOWS"), "WINDOWS");
    // With no default given, an absent key reads as an empty string.
    EXPECT_EQ(ausente.ler("VORN", "Ano"), "");

    // A file with only LF line endings is read the same as one with CR LF.
    escreverArquivo(temp.path() + "/lf.ini", "[VORN]\nAno=2014\nServidor=srv\n");
    const ArquivoIni lf = ArquivoIni::carregar(temp.path() + "/lf.ini");
    EXPECT_EQ(lf.ler("VORN", "Ano"), "2014");
    EXPECT_EQ(lf.ler("VORN", "Servidor"), "srv");
}

// One write case: the bytes before, the section, key and value written, and the exact bytes
// expected after.
struct CasoGravacao {
    const char *nome;
    QByteArray antes;
    const char *secao;
    const char *chave;
    QString valor;
    QByteArray depois;
};

// gtest prints only the case name instead of dumping every field of the struct.
void PrintTo(const CasoGravacao &caso, std::ostream *os) { *os << caso.nome; }

// A mixed-case section header, spaces before "=", a comment and an empty value, none of which a
// write may disturb.
const QByteArray COM_VARQUEL =
    "; arquivo do VORN\r\n"
    "[VORN]\r\n"
    "Ano=2014\r\n"
    "\r\n"
    "[Varquel2013]\r\n"
    "pastaautomatica = S\r\n"
    "; escolhido pelo usuario\r\n"
    "BLOCO_NOTAS=\r\n"
    "\r\n"
    "[OUTRA]\r\n"
    "X=1\r\n";

// Each case writes one key into the starting bytes and compares the exact result. Only the text
// after "=" is replaced, so "pastaautomatica = S" becomes "pastaautomatica =N". A new key goes
// after the section's last non-blank line, before the blank line that leads to [OUTRA]. A new
// section gets a blank line before it unless the file already ends with one. Line endings follow
// the file's own, CR LF or LF, and a final line with no ending gets one only when another line is
// added after it.
const CasoGravacao CASOS_GRAVACAO[] = {
    {"trocaValorMantendoOResto", COM_VARQUEL, "VARQUEL2013", "PASTAAUTOMATICA", "N",
     "; arquivo do VORN\r\n[VORN]\r\nAno=2014\r\n\r\n[Varquel2013]\r\npastaautomatica =N\r\n"
     "; escolhido pelo usuario\r\nBLOCO_NOTAS=\r\n\r\n[OUTRA]\r\nX=1\r\n"},
    {"chaveNovaNoFimDaSecao", COM_VARQUEL, "VARQUEL2013", "PASTACAMINHO", "/home/u/saida",
     "; arquivo do VORN\r\n[VORN]\r\nAno=2014\r\n\r\n[Varquel2013]\r\npastaautomatica = S\r\n"
     "; escolhido pelo usuario\r\nBLOCO_NOTAS=\r\nPASTACAMINHO=/home/u/saida\r\n\r\n[OUTRA]\r\nX=1\r\n"},
    {"secaoNovaNoFimDoArquivo", "[VORN]\r\nAno=2014\r\n; fim\r\n", "VARQUEL2013", "BLOCO_NOTAS", "/usr/bin/kate",
     "[VORN]\r\nAno=2014\r\n; fim\r\n\r\n[VARQUEL2013]\r\nBLOCO_NOTAS=/usr/bin/kate\r\n"},
    {"secaoNovaAposLinhaEmBranco", "[VORN]\r\nAno=2014\r\n\r\n", "VARQUEL2013", "PASTAAUTOMATICA", "S",
     "[VORN]\r\nAno=2014\r\n\r\n[VARQUEL2013]\r\nPASTAAUTOMATICA=S\r\n"},
    {"arquivoNovoEmCRLF", "", "VARQUEL2013", "PASTAAUTOMATICA", "N", "[VARQUEL2013]\r\nPASTAAUTOMATICA=N\r\n"},
    {"arquivoSoComLF", "[VORN]\nAno=2014\n", "VARQUEL2013", "PASTAAUTOMATICA", "N",
     "[VORN]\nAno=2014\n\n[VARQUEL2013]\nPASTAAUTOMATICA=N\n"},
    {"ultimaLinhaSemFim", "[VARQUEL2013]\r\nPASTAAUTOMATICA=S", "VARQUEL2013", "PASTACAMINHO", "/x",
     "[VARQUEL2013]\r\nPASTAAUTOMATICA=S\r\nPASTACAMINHO=/x\r\n"},
    {"trocaUltimaLinhaSemFim", "[VARQUEL2013]\r\nPASTAAUTOMATICA=S", "VARQUEL2013", "PASTAAUTOMATICA", "N",
     "[VARQUEL2013]\r\nPASTAAUTOMATICA=N"},
    {"secaoVazia", "[VARQUEL2013]\r\n[VORN]\r\nAno=2014\r\n", "varquel2013", "pastacaminho", "/x",
     "[VARQUEL2013]\r\npastacaminho=/x\r\n[VORN]\r\nAno=2014\r\n"},
    {"acentosEmWindows1252", "[VARQUEL2013]\r\nBLOCO_NOTAS=\r\n", "VARQUEL2013", "PASTACAMINHO",
     QStringLiteral("/dados/Relatórios/Ação €"),
     "[VARQUEL2013]\r\nBLOCO_NOTAS=\r\nPASTACAMINHO=/dados/Relat\xF3rios/A\xE7\xE3o \x80\r\n"},
    {"semEquivalenteViraInterrogacao", "", "VARQUEL2013", "PASTACAMINHO", QStringLiteral("/dados/数据/😀"),
     "[VARQUEL2013]\r\nPASTACAMINHO=/dados/?" "?/?\r\n"},
    // A line break in a value never becomes a line (nor a section) of its own.
    {"quebraDeLinhaNoValor", "[VORN]\r\nServidor=\r\n", "VARQUEL2013", "BLOCO_NOTAS", "a\r\n[VORN]\r\nServidor=x",
     "[VORN]\r\nServidor=\r\n\r\n[VARQUEL2013]\r\nBLOCO_NOTAS=a  [VORN]  Servidor=x\r\n"},
};

// Takes each case from CASOS_GRAVACAO as its parameter.
class ArquivoIniGravacao : public testing::TestWithParam<CasoGravacao> {};

TEST_P(ArquivoIniGravacao, ByteAByte)
{
    const CasoGravacao &caso = GetParam();
    ArquivoIni ini(caso.antes);
    ini.gravar(caso.secao, caso.chave, caso.valor);
    EXPECT_EQ(ini.conteudo(), caso.depois);
    // The bytes written, parsed again, give the same value the edited object returns, which ties
    // writing to reading.
    EXPECT_EQ(ArquivoIni(ini.conteudo()).ler(caso.secao, caso.chave), ini.ler(caso.secao, caso.chave));
}

// Each test is named after its case so failures show that name.
INSTANTIATE_TEST_SUITE_P(Casos, ArquivoIniGravacao, testing::ValuesIn(CASOS_GRAVACAO),
                         [](const auto &info) { return std::string(info.param.nome); });

// salvar writes Windows-1252 to disk, and carregar decodes it back to the very same QString.
TEST(ArquivoIniGravacaoArquivo, AcentosIdaEVolta)
{
    QTemporaryDir temp;
    const QString caminho = temp.path() + "/VORN.INI";
    const QString valor = QStringLiteral("C:\\Programas\\Bloco de Anotações\\édit€ur.exe");
    ArquivoIni ini;
    ini.gravar("VARQUEL2013", "BLOCO_NOTAS", valor);
    ini.salvar(caminho);
    // The literal is split because a hex escape keeps consuming hex digits: "\xF5es" would read
    // the "e", and "\xE9dit" the "d".
    EXPECT_TRUE(lerArquivo(caminho).contains("Anota\xE7\xF5" "es\\\xE9" "dit\x80" "ur.exe\r\n"));
    EXPECT_EQ(ArquivoIni::carregar(caminho).ler("varquel2013", "bloco_notas"), valor);
}

TEST(ArquivoIniGravacaoArquivo, ArquivoQueNaoPodeSerGravadoLevantaErro)
{
    // Making a regular file named "arquivo" means "arquivo/VORN.INI" can never be created.
    QTemporaryDir temp;
    escreverArquivo(temp.path() + "/arquivo", "x");
    ArquivoIni ini;
    ini.gravar("VARQUEL2013", "PASTAAUTOMATICA", "N");
    const QString caminho = temp.path() + "/arquivo/VORN.INI";
    try {
        ini.salvar(caminho);
        // Reached only if salvar returned without throwing.
        ADD_FAILURE() << "saved under a regular file";
    } catch (const Erro &erro) {
        // The Erro message carries the full path that failed.
        EXPECT_EQ(erro.mensagem(), "Não é possível gravar o arquivo: " + caminho);
    }
}

// The program folder's VORN.INI through lerVornIni/gravarVornIni, outside terminal-server mode.
class VornIniNaPastaDoPrograma : public testing::Test {
protected:
    // VARQUEL_HOME makes the temporary folder the program folder, and APPDATA is removed as the
    // fixture comment requires. AmbienteTemporario puts both back afterwards.
    void SetUp() override
    {
        ambiente.definir("VARQUEL_HOME", temp.path());
        ambiente.remover("APPDATA");
    }
    QString pasta() const { return temp.path() + u'/'; }

    // temp is declared before ambiente, so ambiente is destroyed first. The environment is
    // restored before the folder is removed.
    QTemporaryDir temp;
    AmbienteTemporario ambiente;
};

TEST_F(VornIniNaPastaDoPrograma, GravarUmaChaveMantemOArquivoDoProduto)
{
    const QByteArray antes = "[VORN]\r\nAno=2014\r\nServidor=srv\r\n\r\n[VARQUEL2013]\r\nPASTAAUTOMATICA=S\r\n";
    // The file is written in lower case, and lerVornIni still finds it because the name is matched
    // in any case.
    escreverArquivo(pasta() + "vorn.ini", antes);
    EXPECT_EQ(lerVornIni("varquel2013", "pastaautomatica"), "S");

    // The first call replaces an existing value. The second appends a new key at the end of the
    // same section.
    gravarVornIni("VARQUEL2013", "PASTAAUTOMATICA", "N");
    gravarVornIni("VARQUEL2013", "PASTACAMINHO", "/saida/");

    // The file keeps its own name: no second VORN.INI beside it.
    EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), QStringList{"vorn.ini"});
    EXPECT_EQ(lerArquivo(pasta() + "vorn.ini"),
              "[VORN]\r\nAno=2014\r\nServidor=srv\r\n\r\n[VARQUEL2013]\r\nPASTAAUTOMATICA=N\r\nPASTACAMINHO=/saida/\r\n");
    EXPECT_EQ(lerVornIni("VARQUEL2013", "PASTACAMINHO"), "/saida/");
}

TEST_F(VornIniNaPastaDoPrograma, SemArquivoLePadroesEGravarCriaVORNINI)
{
    // With no file, reads give the default or an empty string. The first write then creates the
    // file under the upper-case name.
    EXPECT_EQ(lerVornIni("VARQUEL2013", "PASTAAUTOMATICA", "S"), "S");
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "");
    gravarVornIni("VARQUEL2013", "BLOCO_NOTAS", "/usr/bin/kate");
    EXPECT_EQ(lerArquivo(pasta() + "VORN.INI"), "[VARQUEL2013]\r\nBLOCO_NOTAS=/usr/bin/kate\r\n");
}

TEST_F(VornIniNaPastaDoPrograma, NomeDoArquivoEmQualquerCaixa)
{
    escreverArquivo(pasta() + "Vorn.Ini", "[VORN]\r\nAno=2013\r\n");
    // arquivoNaPasta returns the existing file whose name matches in any case. Failing that, it
    // returns the name exactly as asked.
    EXPECT_EQ(arquivoNaPasta(pasta(), "VORN.INI"), pasta() + "Vorn.Ini");
    EXPECT_EQ(arquivoNaPasta(pasta(), "OUTRO.INI"), pasta() + "OUTRO.INI");
    EXPECT_EQ(caminhoVornIni(), pasta() + "Vorn.Ini");
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2013");
}

// The second value is seen, so nothing is cached between calls.
TEST_F(VornIniNaPastaDoPrograma, LidoDeNovoACadaUso)
{
    escreverArquivo(pasta() + "VORN.INI", "[VORN]\r\nAno=2013\r\n");
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2013");
    escreverArquivo(pasta() + "VORN.INI", "[VORN]\r\nAno=2014\r\n");
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2014");
}

TEST(Ambiente, PastaDoProgramaEVariaveis)
{
    AmbienteTemporario ambiente;
    ambiente.definir("VARQUEL_HOME", "/opt/varquel");
    // pastaPrograma adds a trailing slash only when one is missing. Without VARQUEL_HOME it uses
    // the executable's folder.
    EXPECT_EQ(pastaPrograma(), "/opt/varquel/");
    ambiente.definir("VARQUEL_HOME", "/opt/varquel/");
    EXPECT_EQ(pastaPrograma(), "/opt/varquel/");
    ambiente.remover("VARQUEL_HOME");
    EXPECT_EQ(pastaPrograma(), QCoreApplication::applicationDirPath() + "/");

    // A non-ASCII value set through the local 8-bit encoding comes back intact. An unset variable
    // reads as an empty string.
    ambiente.definir("VARQUEL_TESTE_VAR", QStringLiteral("valor ç"));
    EXPECT_EQ(GetEnvVarValue("VARQUEL_TESTE_VAR"), QStringLiteral("valor ç"));
    ambiente.remover("VARQUEL_TESTE_VAR");
    EXPECT_EQ(GetEnvVarValue("VARQUEL_TESTE_VAR"), "");
}

} // namespace
