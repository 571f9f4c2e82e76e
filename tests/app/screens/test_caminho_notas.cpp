// The viewer choice reads and writes BLOCO_NOTAS in the VORN.INI of the program folder.
#include "core/config/VornIni.h"
#include "app/screens/TfrmCaminhoNotas.h"
#include "support/InteracaoGravada.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder of its own with the given VORN.INI, for the test's lifetime.
struct PastaPrograma {
    // Reads the old VARQUEL_HOME before pointing it at the temporary folder, so the destructor can
    // put it back. VORN.INI is written byte for byte and keeps its CRLF line ends.
    explicit PastaPrograma(const QByteArray &vornIni)
    {
        anterior = qgetenv("VARQUEL_HOME");
        qputenv("VARQUEL_HOME", pasta.path().toUtf8());
        QFile f(pasta.filePath(QStringLiteral("VORN.INI")));
        f.open(QIODevice::WriteOnly);
        f.write(vornIni);
    }
    ~PastaPrograma() { qputenv("VARQUEL_HOME", anterior); }
    QByteArray conteudo() const
    {
        QFile f(pasta.filePath(QStringLiteral("VORN.INI")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Constructed before the constructor body runs, and removed with its file after the destructor
    // has restored the variable.
    QTemporaryDir pasta;
    QByteArray anterior;
};

} // namespace

TEST(CaminhoNotas, MostraOCaminhoGravadoESalvaOQueFoiDigitado)
{
    PastaPrograma programa("[VORN]\r\nAno=2014\r\n[VARQUEL2013]\r\nBLOCO_NOTAS=/usr/bin/gedit\r\n");
    InteracaoGravada gravada;
    TfrmCaminhoNotas janela;
    janela.show();
    EXPECT_EQ(janela.edCaminho->text(), QStringLiteral("/usr/bin/gedit"));

    janela.edCaminho->setText(QStringLiteral("/opt/meu editor/bin/editor"));
    janela.btnOK->click();
    EXPECT_EQ(lerVornIni(QStringLiteral("VARQUEL2013"), QStringLiteral("BLOCO_NOTAS")),
              QStringLiteral("/opt/meu editor/bin/editor"));
    // Saving changes only BLOCO_NOTAS: the bytes before the VARQUEL2013 section stay exactly as
    // they were written.
    EXPECT_TRUE(programa.conteudo().startsWith("[VORN]\r\nAno=2014\r\n")) << "o resto do arquivo fica como estava";
    ASSERT_EQ(gravada.textos(), QStringList{QStringLiteral("Parâmetro Salvo Com Sucesso!")});
}

TEST(CaminhoNotas, SemChaveMostraVazioECaminhoVazioEhGravado)
{
    PastaPrograma programa("[VORN]\r\nAno=2014\r\n");
    InteracaoGravada gravada;
    TfrmCaminhoNotas janela;
    janela.show();
    EXPECT_TRUE(janela.edCaminho->text().isEmpty());
    janela.btnOK->click();
    // With no VARQUEL2013 section in the file, saving an empty path adds the section.
    EXPECT_TRUE(programa.conteudo().contains("[VARQUEL2013]"));
    // The default "?" comes back only when the key is absent, so an empty result shows that the
    // key was written with an empty value.
    EXPECT_TRUE(lerVornIni(QStringLiteral("VARQUEL2013"), QStringLiteral("BLOCO_NOTAS"), QStringLiteral("?")).isEmpty());
}
