// The sequence update screen on fixture databases: what it shows when it opens, the boxes,
// "Todos" and the remittance types, Ctrl+F10, the help page, a run started from it, and the
// main window buttons that open the sequence screens.
#include "BaseSequencias.h"
#include "core/screens/RegistroModulos.h"
#include "sequences/screens/ModulosSequencias.h"
#include "sequences/screens/TFrmAtualizaViewliq.h"
#include "sequences/screens/TFrmTrava.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Each test gets a fresh fixture, so the help pages recorded in paginas and the messages in
// gravada start empty for every screen opened through abrir.
class SequenciasTela : public BaseSequencias {
protected:
    // Opens the screen as the main window does, with help pages recorded instead of shown.
    std::unique_ptr<TFrmAtualizaViewliq> abrir()
    {
        // The window is owned by the returned unique_ptr and destroyed when the test ends; it is
        // shown because QWidget::isVisible on a child such as BtnMovPPA is false while its window
        // is hidden.
        auto janela = std::make_unique<TFrmAtualizaViewliq>();
        // The hook is set after construction and before show, and
        // DescontosSemFichaDeReceitaMostramAPaginaDeErro finds its page recorded once abrir
        // returns, so a page the screen shows on opening lands in paginas instead of on screen.
        janela->mostrarPagina = [this](const TextosAjuda &t) { paginas << t; };
        janela->show();
        return janela;
    }
    // Pages in the order the screen would have shown them; tests check both the count and each
    // page's LblForm and LblMemo texts.
    QList<TextosAjuda> paginas;
};

TEST_F(SequenciasTela, AbreComAsEntidadesATravaEAsCaixasDosMembros)
{
    // A lock date of 31 March makes the label read "03 - Março".
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-03-31'");
    const auto janela = abrir();

    EXPECT_EQ(janela->windowTitle(), "ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)");
    // The base entities give two items; the first, the executive, is selected on opening.
    ASSERT_EQ(janela->cbent->count(), 2);
    EXPECT_EQ(janela->cbent->itemText(0), "001 - PREFEITURA MUNICIPAL");
    EXPECT_EQ(janela->cbent->currentIndex(), 0);
    EXPECT_EQ(janela->LblTrava->text(), "Travado até: 03 - Março");
    EXPECT_EQ(janela->MEXER, "2014");
    EXPECT_TRUE(janela->rbMensal->isChecked());
    // Tab 1 and BtnMovPPA stay hidden until Ctrl+F10, as CtrlF10MostraEEscondeAPaginaSqlEMovPpa
    // shows.
    EXPECT_FALSE(janela->PageControl->isTabVisible(1));
    EXPECT_FALSE(janela->BtnMovPPA->isVisible());
    EXPECT_TRUE(janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->isEnabled());
    EXPECT_TRUE(janela->caixa("ATUALIZA_CONCILIACAO")->isEnabled());
    // caixa("") finds the box whose member name is empty, the reversal of financial transfer.
    EXPECT_EQ(janela->caixa("")->text(), "Transferência Financeira (Estorno)");
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST_F(SequenciasTela, EntidadeSemCodigoTceInterrompeALista)
{
    // Entity 3's court code is only spaces and counts as missing, so the list stops there: entity
    // 4 is never added and the count stays at the two base entities.
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO DE SAÚDE', '3', '  ');"
                  "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (4, 'AUTARQUIA', '3', '1004');"
                  "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN) VALUES (1, 1, '2014-03-05', 10, 'DESCONTO')");
    const auto janela = abrir();

    EXPECT_EQ(janela->cbent->count(), 2);
    // An interrupted list leaves no entity selected.
    EXPECT_EQ(janela->cbent->currentIndex(), -1);
    EXPECT_EQ(gravada.gravadas,
              QList<MensagemGravada>({{MensagemGravada::Mensagem, "Atenção",
                                       "A entidade FUNDO DE SAÚDE não possui código do TCE informado em seu cadastro. \r"
                                       " Verifique em Parâmetros, Config. da Entidade!",
                                       Icone::Aviso}}));
    // Row 1 is a discount without a revenue sheet, yet no error page appears because opening
    // stopped at the entity check.
    EXPECT_TRUE(paginas.isEmpty());   // the discount check is skipped
}

TEST_F(SequenciasTela, DescontosSemFichaDeReceitaMostramAPaginaDeErro)
{
    // Rows 1 and 2 (entity 1, March, 'DESCONTO' and 'DESCON INSS') yield one line, row 3 yields
    // entity 2 in February, row 4 has a revenue sheet and row 5 is no discount, so neither is
    // listed.
    base.executar(
        "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN, FICHAREC) VALUES (1, 1, '2014-03-05', 10, 'DESCONTO', NULL);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN, FICHAREC) VALUES (2, 1, '2014-03-09', 10, 'DESCON INSS', NULL);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN, FICHAREC) VALUES (3, 2, '2014-02-01', 10, 'DESCONTO', NULL);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN, FICHAREC) VALUES (4, 1, '2014-04-01', 10, 'DESCONTO', 7);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, DTLAN, VALOR, CHEQN, FICHAREC) VALUES (5, 1, '2014-05-01', 10, 'CHEQUE 12', NULL)");
    const auto janela = abrir();

    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].LblForm, "ERRO: Desconto de rateio de pagamento sem vínculo com ficha de receita. (Módulo Contas)");
    // Splitting on '\r' turns the leading and trailing breaks into the empty strings expected
    // here; entity 1 comes before entity 2 although its month is later.
    EXPECT_EQ(paginas[0].LblMemo.split('\r'),
              QStringList({"", "", "SOLUÇÃO: Acesse o módulo Contas",
                           "          Conta Corrente >> Ordem de Pagamento >> 8 - Efetuar rateio dos cheques p/ os empenhos",
                           "          e execute a rotina para o(s) seguinte(s) mes(es):", "", "Empresa: 1 e Mês: 3", "",
                           "Empresa: 2 e Mês: 2", ""}));
}

TEST_F(SequenciasTela, TodosMarcaEDesmarcaAsCaixasDisponiveis)
{
    const auto janela = abrir();

    janela->chkTodos->click();
    EXPECT_TRUE(janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->isChecked());
    EXPECT_TRUE(janela->caixa("ATUALIZA_AUTORIZADOR")->isChecked());
    EXPECT_TRUE(janela->caixa("")->isChecked());
    EXPECT_TRUE(janela->caixa("ATUALIZA_CONCILIACAO")->isChecked());

    janela->chkTodos->click();
    EXPECT_FALSE(janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->isChecked());
    EXPECT_FALSE(janela->caixa("")->isChecked());
}

TEST_F(SequenciasTela, AberturaEEncerramentoFixamOMesEMarcamODiario)
{
    const auto janela = abrir();
    janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->setChecked(true);
    janela->chkTodos->setChecked(true);
    janela->cbMes->setCurrentIndex(5);

    janela->rbAbertura->click();
    EXPECT_EQ(janela->cbMes->currentText().left(2), "01");
    EXPECT_FALSE(janela->cbMes->isEnabled());
    EXPECT_FALSE(janela->chkTodos->isChecked());
    EXPECT_FALSE(janela->chkTodos->isEnabled());
    EXPECT_TRUE(janela->caixa("ATUALIZA_DIARIOCONTABILIDADE")->isChecked());
    EXPECT_TRUE(janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->isChecked());   // no other box changes

    janela->rbEncerramento->click();
    EXPECT_EQ(janela->cbMes->currentText().left(2), "12");

    janela->rbMensal->click();
    EXPECT_TRUE(janela->cbMes->isEnabled());
    EXPECT_TRUE(janela->chkTodos->isEnabled());
}

TEST_F(SequenciasTela, CtrlF10MostraEEscondeAPaginaSqlEMovPpa)
{
    const auto janela = abrir();

    // The key goes to the window itself; the page being shown stays the first one, and a second
    // press hides both again.
    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(janela->PageControl->isTabVisible(1));
    EXPECT_TRUE(janela->BtnMovPPA->isVisible());
    EXPECT_EQ(janela->PageControl->currentIndex(), 0);

    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(janela->PageControl->isTabVisible(1));
    EXPECT_FALSE(janela->BtnMovPPA->isVisible());
}

TEST_F(SequenciasTela, AjudaMostraAPaginaDoFormulario)
{
    const auto janela = abrir();

    // The help button goes through mostrarPagina, so the form's help texts are recorded in
    // paginas.
    janela->BtnAjuda->click();

    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].LblForm, "Atualizar Sequências por Ordem Cronológica (SIM-AM)");
    EXPECT_EQ(paginas[0].LblMemo, "Esse formulário tem a finalidade de gerar um número sequencial em ordem "
                                  "cronológica e sem quebra para atender o layout do SIM AM");
}

TEST_F(SequenciasTela, ExecutarNumeraOMesEscolhidoDaEntidadeEscolhida)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-02-10");
    // Row 3 belongs to entity 2; choosing index 1 (the chamber) and month index 1 (February)
    // numbers only it, leaving rows 1 and 2 of entity 1 without a number.
    liquidacao(3, 1, "2014-02-05", "100", 2);   // the chamber's
    const auto janela = abrir();
    janela->cbent->setCurrentIndex(1);
    janela->cbMes->setCurrentIndex(1);
    janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->setChecked(true);

    janela->BtnExecutar->click();

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=", "2/1=", "3/1=1"}));
    // A successful run records exactly one message, the success text.
    EXPECT_EQ(gravada.textos(), QStringList({sucesso}));
    EXPECT_TRUE(janela->ultimoResultado.sucesso());
}

// After a run the "Resultado" page lists every member run with what it did: the rows it
// numbered, or the warning it ended on.
TEST_F(SequenciasTela, ExecutarMostraOResultadoDeCadaRotina)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-01-12");
    const auto janela = abrir();
    janela->caixa("ATUALIZA_VIEWLIQ_ORDCRON")->setChecked(true);
    // Payments need the bank account daily movement to be numbered first, so that member ends on a
    // warning while liquidation still numbers its two January rows.
    janela->caixa("ATUALIZA_PAGAMENTOS_ORDCRON_2013")->setChecked(true);

    janela->BtnExecutar->click();

    QStringList linhas;
    for (int i = 0; i < janela->TreeResultado->topLevelItemCount(); ++i)
        linhas << janela->TreeResultado->topLevelItem(i)->text(0) + " | " + janela->TreeResultado->topLevelItem(i)->text(1);
    EXPECT_EQ(linhas, QStringList({"Liquidação | 2 registro(s), números 1 a 2",
                                   "Pagamentos | não executado: Execute a atualização de sequência de Movimento "
                                   "Diário de Conta Bancária para o mês."}));
    // After a run the result page becomes current and the tab bar is shown.
    EXPECT_EQ(janela->PageControl->currentWidget(), janela->TreeResultado);
    EXPECT_TRUE(janela->PageControl->tabBar()->isVisible());
}

TEST_F(SequenciasTela, NenhumaCaixaMarcadaPedeUmaOpcao)
{
    const auto janela = abrir();

    // With no box checked the run is refused with a single message.
    janela->BtnExecutar->click();

    EXPECT_EQ(gravada.textos(), QStringList({"Selecione pelo menos uma das Opções!"}));
}

TEST(SequenciasModulos, BotoesDaJanelaPrincipalAbremAsTelasDeSequencias)
{
    // A fresh registry; ligarModulosSequencias registers the factories under the main window
    // button names used below.
    RegistroModulos registro;
    ligarModulosSequencias(registro);

    // Factories are called with a null parent, so the unique_ptr is the only owner of each widget.
    const std::unique_ptr<QWidget> atualizacao(registro.fabrica("SbAtualizaViewliq")(nullptr));
    const std::unique_ptr<QWidget> trava(registro.fabrica("SbTrava")(nullptr));

    EXPECT_NE(qobject_cast<TFrmAtualizaViewliq *>(atualizacao.get()), nullptr);
    EXPECT_NE(qobject_cast<TFrmTrava *>(trava.get()), nullptr);
}

} // namespace
