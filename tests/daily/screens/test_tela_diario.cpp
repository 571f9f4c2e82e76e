// The daily generator window on the daily fixture: what it shows when it opens (dates of today,
// the entities, the tree of four groups, the hidden SQL page), the warning about application
// codes without the court's source, a run started from the window with its status list, and
// Ctrl+F10.
#include "daily/BaseDiaria.h"
#include "daily/screens/TFrmEmpenhosWeb.h"
#include "generator/screens/ArvoreSelecaoLayouts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class TelaDiario : public BaseDiaria {
protected:
    void SetUp() override
    {
        encerrarDM();
        BaseDiaria::SetUp();
    }

    std::unique_ptr<TFrmEmpenhosWeb> abrir()
    {
        auto janela = std::make_unique<TFrmEmpenhosWeb>();
        janela->show();
        return janela;
    }
};

TEST_F(TelaDiario, AbreComHojeEntidadesArvoreEAbaSqlEscondida)
{
    base.executar("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00100', NULL)");
    auto janela = abrir();

    EXPECT_EQ(gravada.gravadas.value(0), (MensagemGravada{MensagemGravada::Mensagem, "Código de Aplicação X Fonte TCE",
                                                          "Existe(m) código(s) de aplicação não relacionado com a "
                                                          "fonte do TCE.",
                                                          Icone::Aviso}));
    EXPECT_EQ(janela->INI->date(), QDate::currentDate());
    EXPECT_EQ(janela->FIM->date(), QDate::currentDate());
    ASSERT_EQ(janela->cbent->count(), 2);
    EXPECT_EQ(janela->cbent->itemText(1), QString("002 - CÂMARA"));
    EXPECT_EQ(janela->CbTipo->currentText(), QString("ENVIO NORMAL"));
    EXPECT_TRUE(janela->EdPasta->text().isEmpty());
    EXPECT_FALSE(janela->PageControl->tabBar()->isVisible());
    ASSERT_EQ(janela->CkXML->topLevelItemCount(), 4);
    EXPECT_EQ(janela->CkXML->topLevelItem(2)->child(0)->text(0), QString("Empenho | EMPENHOS"));
    EXPECT_EQ(layoutsMarcados(janela->CkXML), layoutsDiarios());

    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(janela->PageControl->tabBar()->isVisible());
    EXPECT_EQ(janela->PageControl->currentIndex(), 0);
    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(janela->PageControl->tabBar()->isVisible());
}

// A run from the window: the unticked group says "Não Gerado", the others their result; the
// queries go to the SQL page; the layouts still to be built are named under the list.
TEST_F(TelaDiario, GerarMostraUmaLinhaPorGrupoComSeuEstado)
{
    empenho(1, 5, 101, "2014-03-03", "1000.00");
    auto janela = abrir();
    janela->INI->setDate(QDate(2014, 3, 1));
    janela->FIM->setDate(QDate(2014, 3, 7));
    janela->EdPasta->setText(pedido.pasta);
    noDoGrupo(janela->CkXML, "MÓDULO LICITAÇÕES")->setCheckState(0, Qt::Unchecked);

    QTest::mouseClick(janela->BtnOk, Qt::LeftButton);

    ASSERT_EQ(janela->Lista->topLevelItemCount(), 4);
    QStringList daLista;
    for (int i = 0; i < janela->Lista->topLevelItemCount(); ++i)
        daLista << janela->Lista->topLevelItem(i)->text(0) + "=" + janela->Lista->topLevelItem(i)->toolTip(0);
    EXPECT_EQ(daLista, QStringList({"Tabelas Cadastrais=Sem Erros", "Módulo Planejamento=Sem Erros",
                                   "Módulo Contábil=Sem Erros", "Módulo Licitação=Não Gerado"}));
    EXPECT_EQ(conteudo("Empenho.txt"), linhas({"1001|000000005|2014|1001|0000000001000.00|"}));
    EXPECT_TRUE(janela->Memo->toPlainText().contains("--############ (DetalheEmpenho) ############"));
    EXPECT_TRUE(janela->lblPendentes->text().contains("PessoaAM")) << janela->lblPendentes->text().toStdString();
    EXPECT_EQ(gravada.textos().last(), QString("Arquivos gerados com sucesso."));
    EXPECT_TRUE(janela->PageControl->isEnabled());
}

} // namespace
