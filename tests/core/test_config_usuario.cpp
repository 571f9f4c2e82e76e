// Which VORN.INI a user reads: the program folder's, or on a terminal server a private copy
// under APPDATA/Morvane/VORN_8 made once from the program's.
#include "core/config/VornIni.h"
#include "core/test_config_ambiente.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CamIniUsuario : public testing::Test {
protected:
    void SetUp() override
    {
        ambiente.definir("VARQUEL_HOME", programa());
        ambiente.definir("APPDATA", temp.path() + "/appdata");
    }

    QString programa() const { return temp.path() + "/prog/"; }
    QString usuario() const { return temp.path() + "/appdata/Morvane/VORN_8/"; }

    QTemporaryDir temp;
    AmbienteTemporario ambiente;
};

const QByteArray TERMINAL = "[VORN]\r\nTERMINAL_SERVICES=S\r\nAno=2014\r\n";

TEST_F(CamIniUsuario, TerminalServerCopiaUmaVezENuncaAtualiza)
{
    escreverArquivo(programa() + "VORN.INI", TERMINAL);

    EXPECT_EQ(camIniUsuario("VORN.INI"), usuario());
    EXPECT_EQ(lerArquivo(usuario() + "VORN.INI"), TERMINAL);

    // The product changes the program's copy: the user's copy stays as it was made.
    escreverArquivo(programa() + "VORN.INI", "[VORN]\r\nTERMINAL_SERVICES=S\r\nAno=2015\r\n");
    EXPECT_EQ(camIniUsuario("VORN.INI"), usuario());
    EXPECT_EQ(lerArquivo(usuario() + "VORN.INI"), TERMINAL);
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2014");

    // This program's settings go to the user's copy.
    gravarVornIni("VARQUEL2013", "PASTAAUTOMATICA", "N");
    EXPECT_EQ(lerArquivo(usuario() + "VORN.INI"), TERMINAL + "\r\n[VARQUEL2013]\r\nPASTAAUTOMATICA=N\r\n");
    EXPECT_FALSE(lerArquivo(programa() + "VORN.INI").contains("VARQUEL2013"));
}

TEST_F(CamIniUsuario, ModoLidoSoDaCopiaDoPrograma)
{
    // A user copy that says N does not turn the mode off ...
    escreverArquivo(programa() + "VORN.INI", TERMINAL);
    escreverArquivo(usuario() + "VORN.INI", "[VORN]\r\nTERMINAL_SERVICES=N\r\nAno=2013\r\n");
    EXPECT_EQ(camIniUsuario("VORN.INI"), usuario());
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2013");

    // ... and a user copy is ignored while the program's copy does not say S.
    escreverArquivo(programa() + "VORN.INI", "[VORN]\r\nTERMINAL_SERVICES=N\r\nAno=2014\r\n");
    EXPECT_EQ(camIniUsuario("VORN.INI"), programa());
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2014");
}

TEST_F(CamIniUsuario, ForaDoModoTerminalAPastaDoPrograma)
{
    const QByteArray casos[] = {
        "[VORN]\r\nAno=2014\r\n",
        "[VORN]\r\nTERMINAL_SERVICES=N\r\n",
        "[VORN]\r\nTERMINAL_SERVICES=s\r\n",
        "[VORN]\r\nTERMINAL_SERVICES=SIM\r\n",
        "[OUTRA]\r\nTERMINAL_SERVICES=S\r\n",
        "",
    };
    for (const QByteArray &conteudo : casos) {
        escreverArquivo(programa() + "VORN.INI", conteudo);
        EXPECT_EQ(camIniUsuario("VORN.INI"), programa()) << conteudo.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/appdata"));
}

TEST_F(CamIniUsuario, ValorComEspacosLigaOModo)
{
    escreverArquivo(programa() + "VORN.INI", "[vorn]\r\nterminal_services =  S \r\n");
    EXPECT_EQ(camIniUsuario("VORN.INI"), usuario());
}

TEST_F(CamIniUsuario, QualquerFalhaVoltaParaAPastaDoPrograma)
{
    escreverArquivo(programa() + "VORN.INI", TERMINAL);

    ambiente.remover("APPDATA");
    EXPECT_EQ(camIniUsuario("VORN.INI"), programa());
    ambiente.definir("APPDATA", "   ");
    EXPECT_EQ(camIniUsuario("VORN.INI"), programa());

    // A folder that cannot be made (under a regular file, which stops root too).
    escreverArquivo(temp.path() + "/arquivo", "x");
    ambiente.definir("APPDATA", temp.path() + "/arquivo");
    EXPECT_EQ(camIniUsuario("VORN.INI"), programa());
    EXPECT_EQ(lerVornIni("VORN", "Ano"), "2014");
}

// The file came from Windows: its name may be in any case on this system.
TEST_F(CamIniUsuario, CopiaDeArquivoComNomeEmMinusculas)
{
    escreverArquivo(programa() + "vorn.ini", TERMINAL);
    EXPECT_EQ(camIniUsuario("VORN.INI"), usuario());
    EXPECT_EQ(lerArquivo(usuario() + "VORN.INI"), TERMINAL);
}

} // namespace
