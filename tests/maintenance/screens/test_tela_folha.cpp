// The payroll window: a file loaded into the list, a commitment given to the whole list, the
// ticked rows imported and shown on the first page; a malformed file loads nothing.
#include "data/modulo/TDM.h"
#include "maintenance/grade/GradeManutencao.h"
#include "maintenance/screens/TFrmFolhaEmpenho.h"
#include "maintenance/screens/TFrmGrade.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Allocation 101 carries commitment PKEMP 7, numbered 70. The file's ficha 101 and the typed
// number 70 both lead to it.
class TelaFolha : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (101, 1);"
                                     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA) VALUES (7, 70, 101)"));
        // The window is created only after seeding and, in TearDown, destroyed before the module
        // is closed.
        janela = std::make_unique<TFrmFolhaEmpenho>();
        janela->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        janela.reset();
        encerrarDM();
    }

    QString arquivo(const char *cpfSegundo)
    {
        const QString caminho = base.pasta() + QStringLiteral("KOR_FOLHA.XML");
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("<KOR><mes>3</mes><ano>2014</ano><ctrlId>4</ctrlId><Unidade><Empenho><ficha>101</ficha>"
                               "<trabalhador><cpf>11144477735</cpf><nome>ANA</nome><valor>10.5</valor></trabalhador>\n"
                               "<trabalhador><cpf>%1</cpf><nome>BRUNO</nome><valor>20</valor></trabalhador>"
                               "</Empenho></Unidade></KOR>")
                    .arg(QString::fromLatin1(cpfSegundo))
                    .toUtf8());
        return caminho;
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
    std::unique_ptr<TFrmFolhaEmpenho> janela;
};

} // namespace

TEST_F(TelaFolha, CarregaAtribuiEmpenhoEImportaOsMarcados)
{
    janela->Caminho->setText(arquivo("39053344705"));
    janela->CarregarArquivo();
    ASSERT_EQ(janela->Lista->rowCount(), 2);
    janela->Empenho->setText("70");
    // The typed number 70 is turned into commitment key 7 in column 2; row 1 is checked after
    // that.
    janela->AtribuirEmpenho();
    EXPECT_EQ(janela->Lista->item(1, 2)->text(), "7");
    janela->Lista->item(1, 0)->setCheckState(Qt::Unchecked);  // BRUNO left out
    // Only the checked row, ANA, is imported.
    janela->Importar();

    EXPECT_EQ(gravada.textos(), QStringList{"Fim da importação!"});
    // The month is stored as "03" and the value 10.5 as 10,5 in base.linhas' output, and the
    // control id 4 comes from the file.
    EXPECT_EQ(base.linhas("SELECT PKEMP, DOC, MES, VALORBRUTO, FOLHA_CTRL_ID FROM DESPES_SERVPUB"),
              QStringList{"7|11144477735|03|10,5|4"});
    // The window's grid then shows the imported row with its commitment number, the worker's name
    // and the value with two decimals.
    GradeManutencao &grade = janela->cadastro()->grade();
    ASSERT_EQ(grade.linhas(), 1);
    EXPECT_EQ(grade.texto(1, "NEMPG"), "70");
    EXPECT_EQ(grade.texto(1, "NOME_PESSOA"), "ANA");
    EXPECT_EQ(grade.texto(1, "VALORBRUTO"), "10,50");
}

TEST_F(TelaFolha, ArquivoMalformadoNaoCarrega)
{
    janela->Caminho->setText(arquivo("123"));
    janela->CarregarArquivo();
    EXPECT_EQ(janela->Lista->rowCount(), 0);
    ASSERT_EQ(gravada.gravadas.size(), 1);
    EXPECT_TRUE(gravada.gravadas.first().texto.startsWith("Linha 2: CPF inválido (\"123\")"));
    // Importing with an empty list writes nothing.
    janela->Importar();
    EXPECT_TRUE(base.linhas("SELECT DOC FROM DESPES_SERVPUB").isEmpty());
}
