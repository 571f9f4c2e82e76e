// The search window built from a description: the supplier search finds by a name with a quote
// and returns the chosen row; in the application-code tree a group selects its first code.
#include "data/modulo/TDM.h"
#include "maintenance/screens/TFrmBusca.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Fixture shared by the search tests: two suppliers, one application-code group with two codes,
// two allocations and three commitments, seeded fresh for each test.
class TelaBusca : public ::testing::Test {
protected:
    void SetUp() override
    {
        // encerrarDM runs here before seeding and again in TearDown, so each test begins and ends
        // with the data module closed.
        encerrarDM();
        // The doubled quote stores supplier 1 as D'AVILA LTDA. Code '200' is inserted before '100'
        // so the tree test can show that '100' is the code picked. Allocation 11 is extra ('S')
        // with a 3211 account and commitment 3 has type RD; these rows carry the colours checked
        // in the commitment test.
        base.executar(QStringLiteral(
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'D''AVILA LTDA', '11.222.333/0001-81');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'CENTRAL', '529.982.247-25');"
            "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'PRÓPRIOS');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('200', '001', 'EDUCAÇÃO');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('100', '001', 'LIVRE');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, BALCO) VALUES (10, 1, 'N', 1000, '3319030');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, BALCO) VALUES (11, 1, 'S', 0, '3211000');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, VADEM) VALUES (1, 10, 10, 1, 'OR', 100);"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, VADEM) VALUES (2, 20, 11, 2, 'OR', 200);"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, TPEM, VADEM) VALUES (3, 30, 10, 2, 'RD', 300)"));
    }
    void TearDown() override { encerrarDM(); }

    BaseDeTeste base;
    // Records the messages the windows raise, so tests compare them through textos() and gravadas.
    InteracaoGravada gravada;
};

TEST_F(TelaBusca, FornecedorPorNomeComAspa)
{
    TFrmBusca janela(buscaFornecedor());
    janela.show();
    EXPECT_EQ(janela.Grade->rowCount(), 0);  // nothing is read on opening
    // The lowercase criterion with its quote must match exactly one row, 'D'AVILA LTDA'. The quote
    // therefore reaches the search intact, and case does not matter.
    janela.definirCriterio("NOME", "d'a");
    janela.Pesquisar();
    ASSERT_EQ(janela.Grade->rowCount(), 1);
    // Column 1 of the result grid holds the supplier name.
    EXPECT_EQ(janela.Grade->item(0, 1)->text(), "D'AVILA LTDA");
    // After confirming, valor reads fields of the chosen row, including INSMF, which is not one of
    // the criteria used.
    janela.Confirmar();
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.valor("CODIF"), "1");
    EXPECT_EQ(janela.valor("INSMF"), "11.222.333/0001-81");
}

TEST_F(TelaBusca, GrupoDaArvoreEscolheSeuPrimeiroCodigo)
{
    TFrmBusca janela(buscaVinculo());
    janela.show();  // reads at once
    ASSERT_EQ(janela.Arvore->topLevelItemCount(), 1);
    // Confirming with no current item only shows a warning. It is the single message recorded.
    janela.Confirmar();  // nothing chosen yet
    EXPECT_EQ(gravada.textos(), QStringList{"Clique duas vezes sobre o grupo e escolha o vínculo!"});

    // The group item itself is made current, and its text already shows its first code, 100, not
    // 200. Confirming then returns both the group and that code.
    janela.Arvore->setCurrentItem(janela.Arvore->topLevelItem(0));
    EXPECT_EQ(janela.Arvore->currentItem()->text(0), "001 100   LIVRE");
    janela.Confirmar();
    EXPECT_EQ(janela.valor("VINGRUPO"), "001");
    EXPECT_EQ(janela.valor("VINCODIGO"), "100");
}

TEST_F(TelaBusca, DocumentoDoFornecedorConferidoAoSair)
{
    TFrmBusca janela(buscaFornecedor());
    // criterio returns the editor widget of a field; the document field is a QLineEdit.
    auto *documento = qobject_cast<QLineEdit *>(janela.criterio("INSMF"));
    // Supplier 2's digits with the last one changed, which the window must report as an invalid
    // CPF.
    documento->setText("52998224726");
    // The focus events are sent directly, so no real focus change is needed. Leaving the field
    // formats and checks it; entering it restores the bare digits.
    QFocusEvent saida(QEvent::FocusOut);
    QCoreApplication::sendEvent(documento, &saida);
    EXPECT_EQ(documento->text(), "529.982.247-26");  // laid out even though it fails
    EXPECT_EQ(gravada.textos(), QStringList{"CPF Inválido !!!"});
    QFocusEvent entrada(QEvent::FocusIn);
    QCoreApplication::sendEvent(documento, &entrada);
    EXPECT_EQ(documento->text(), "52998224726");  // back to its digits for editing
}

TEST_F(TelaBusca, EmpenhoFiltraColunaNavegaEDesenhaLinhas)
{
    TFrmBusca janela(buscaEmpenho());
    janela.show();
    EXPECT_EQ(janela.Grade->rowCount(), 0);  // number and supplier empty: nothing read on showing
    // With every criterion empty, Pesquisar reads all three seeded commitments.
    janela.Pesquisar();
    // Row 1 is commitment 20 on the extra allocation 11; row 2 is commitment 30, of type RD. The
    // expected colours below follow from that.
    ASSERT_EQ(janela.Grade->rowCount(), 3);
    EXPECT_EQ(janela.Grade->item(1, 0)->foreground().color(), QColor(Qt::red));  // extra-budgetary, 3211
    EXPECT_EQ(janela.Grade->item(2, 0)->foreground().color(), QColor(128, 0, 128));  // RD
    EXPECT_EQ(janela.Grade->item(0, 0)->background().color(), QColor(239, 239, 230));

    janela.filtrarColuna(1, "RD");  // "Tipo" = RD
    ASSERT_EQ(janela.Grade->rowCount(), 1);
    EXPECT_EQ(janela.valor("NEMPG"), "30");
    // An empty text clears the column filter and brings back all three rows.
    janela.filtrarColuna(1, "");
    EXPECT_EQ(janela.Grade->rowCount(), 3);

    // The last-record button is found by its tooltip. Moving there makes valor read row 2,
    // commitment 30.
    for (QPushButton *b : janela.findChildren<QPushButton *>())
        if (b->toolTip() == "Último Registro")
            b->click();
    EXPECT_EQ(janela.valor("NEMPG"), "30");
    EXPECT_EQ(janela.Grade->currentRow(), 2);

    janela.filtrarColuna(1, "RD");
    janela.Pesquisar();  // a new search drops the column filter
    EXPECT_EQ(janela.Grade->rowCount(), 3);
}

TEST_F(TelaBusca, ConsultaDeFornecedoresPreencheOsCriterios)
{
    TFrmBusca janela(buscaEmpenho());
    // The supplier lookup is modal, so its actions are queued on a zero-delay timer that runs
    // inside the dialog's own event loop once the dialog is active. A failed ASSERT here leaves
    // only the lambda.
    QTimer::singleShot(0, [] {
        auto *fornecedores = qobject_cast<TFrmBusca *>(QApplication::activeModalWidget());
        ASSERT_NE(fornecedores, nullptr);
        fornecedores->definirCriterio("CODIF", "2");
        fornecedores->Pesquisar();
        fornecedores->Confirmar();
    });
    // click returns once the lookup closes. The chosen supplier then fills the code, and the name
    // and document go under the _FORNECEDOR keys.
    janela.botaoConsulta("Consulta de Fornecedores")->click();
    const ValoresBusca v = janela.valores();
    EXPECT_EQ(v.value("CODIF"), "2");
    EXPECT_EQ(v.value("NOME_FORNECEDOR"), "CENTRAL");
    EXPECT_EQ(v.value("INSMF_FORNECEDOR"), "529.982.247-25");
    janela.show();  // the supplier code is filled: the search runs on showing
    // Supplier 2 has commitments 20 and 30, hence two rows.
    EXPECT_EQ(janela.Grade->rowCount(), 2);
}

} // namespace
