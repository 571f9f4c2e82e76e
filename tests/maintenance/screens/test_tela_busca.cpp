// The search window built from a description: the supplier search finds by a name with a quote
// and returns the chosen row; in the application-code tree a group selects its first code.
#include "data/modulo/TDM.h"
#include "maintenance/screens/TFrmBusca.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class TelaBusca : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar(QStringLiteral(
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'D''AVILA LTDA', '11.222.333/0001-81');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'CENTRAL', '529.982.247-25');"
            "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'PRÓPRIOS');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('200', '001', 'EDUCAÇÃO');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('100', '001', 'LIVRE')"));
    }
    void TearDown() override { encerrarDM(); }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

TEST_F(TelaBusca, FornecedorPorNomeComAspa)
{
    TFrmBusca janela(buscaFornecedor());
    janela.show();
    EXPECT_EQ(janela.Grade->rowCount(), 0);  // nothing is read on opening
    janela.definirCriterio("NOME", "d'a");
    janela.Pesquisar();
    ASSERT_EQ(janela.Grade->rowCount(), 1);
    EXPECT_EQ(janela.Grade->item(0, 1)->text(), "D'AVILA LTDA");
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
    janela.Confirmar();  // nothing chosen yet
    EXPECT_EQ(gravada.textos(), QStringList{"Clique duas vezes sobre o grupo e escolha o vínculo!"});

    janela.Arvore->setCurrentItem(janela.Arvore->topLevelItem(0));
    EXPECT_EQ(janela.Arvore->currentItem()->text(0), "001 100   LIVRE");
    janela.Confirmar();
    EXPECT_EQ(janela.valor("VINGRUPO"), "001");
    EXPECT_EQ(janela.valor("VINCODIGO"), "100");
}

} // namespace
