// The laws screens on a fixture database, offscreen: the registry fills itself on first
// opening, filters by type, keeps toggled marks and deletions until "&Confirmar" and drops them
// on "Cancela&r"; the allowance laws are saved to the file only when the type rule holds; an
// other law needs its date and gets the first key; an organ of a supplier that has an active
// one is refused and a type 4 organ needs no law.
#include "../BaseLeis.h"

#include "maintenance/grade/GradeManutencao.h"
#include "registries/screens/TFrmLeiAto.h"
#include "registries/screens/TFrmLeiDiarias.h"
#include "registries/screens/TFrmLeisDiversas.h"
#include "registries/screens/TFrmOrgaoOficial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

using TelasLeis = BaseLeis;

// Collects one field's text from every grid row, top to bottom. Grid rows count from 1 through
// linhas() inclusive, so a grid with no rows gives an empty list. The order matters because the
// checks compare against ordered lists such as {"1", "9", "10"}.
QStringList colunaDaGrade(GradeManutencao &grade, const QString &campo)
{
    QStringList r;
    for (int linha = 1; linha <= grade.linhas(); ++linha)
        r << grade.texto(linha, campo);
    return r;
}

TEST_F(TelasLeis, CadastroDeLeisEAtosGuardaAsAlteracoesAteConfirmar)
{
    fontesDeExemplo();
    TFrmLeiAto janela;
    janela.show();
    EXPECT_EQ(registro(), leisEAtosEsperados);  // the empty registry was filled on opening
    ASSERT_EQ(gravada.gravadas.size(), 1);  // and the act left out was told
    EXPECT_TRUE(gravada.gravadas[0].texto.endsWith("TABAUTORIZADOR 12/2014: o código do ato no cadastro de origem "
                                                   "não é um número inteiro"));
    // ASSERT rather than EXPECT, because the steps below reach into rows 2 and 3 of this grid.
    ASSERT_EQ(janela.grade().linhas(), 15);

    // The type is picked by its visible text, and the filter only applies when Pesquisar is
    // clicked. After that, only the three Portaria codes remain in the grid.
    janela.CbTipo->setCurrentIndex(janela.CbTipo->findText("006 - Portaria"));
    janela.BtnPesquisar->click();
    EXPECT_EQ(colunaDaGrade(janela.grade(), "CODIGO"), QStringList({"1", "9", "10"}));
    EXPECT_EQ(janela.CbCadastro->itemText(0), "Todos");

    // Toggled and deleted in the grid only; "Cancela&r" brings everything back.
    EXPECT_TRUE(janela.grade().alternarMarca(2, "ENVIADO_TCE"));
    // Queues a yes for the question the delete asks before it removes the row.
    gravada.respostas = {true};
    janela.Grade->setCurrentIndex(janela.Grade->model()->index(2, 0));
    janela.BtnExcluir->click();
    EXPECT_EQ(colunaDaGrade(janela.grade(), "CODIGO"), QStringList({"1", "9"}));
    // The database is untouched: both the toggle and the delete exist only in the grid.
    EXPECT_EQ(registro(), leisEAtosEsperados);
    janela.BtnCancelar->click();
    EXPECT_EQ(colunaDaGrade(janela.grade(), "CODIGO"), QStringList({"1", "9", "10"}));

    EXPECT_TRUE(janela.grade().alternarMarca(2, "ENVIADO_TCE"));
    gravada.respostas = {true};
    janela.Grade->setCurrentIndex(janela.Grade->model()->index(2, 0));
    janela.BtnExcluir->click();
    // Cleared so that only the message from the confirm is checked.
    gravada.gravadas.clear();
    janela.BtnConfirmar->click();
    EXPECT_EQ(gravada.textos(), QStringList{"Salvo com sucesso!"});
    // Confirm wrote both pending changes: code 10 is gone and code 9 went from N to S. Code 1 kept
    // its N.
    EXPECT_EQ(linhas("SELECT CODIGO, ENVIADO_TCE FROM PR_LEIATO WHERE TIPO_COD = 6 ORDER BY CODIGO"),
              QStringList({"1|N", "9|S"}));

    // Marking all of the filter asks first and also waits for "&Confirmar".
    gravada.respostas = {true};
    // The yes queued above answers the question "mark all" asks first. Both rows left in the
    // filter become S.
    janela.ChkMarcarTodos->click();
    EXPECT_EQ(colunaDaGrade(janela.grade(), "ENVIADO_TCE"), QStringList({"S", "S"}));
    // Closing without "&Confirmar" drops the marks made by "mark all", so the stored rows are
    // unchanged.
    janela.reject();
    EXPECT_EQ(linhas("SELECT CODIGO, ENVIADO_TCE FROM PR_LEIATO WHERE TIPO_COD = 6 ORDER BY CODIGO"),
              QStringList({"1|N", "9|S"}));
}

TEST_F(TelasLeis, LeiDeDiariasSoSalvaConcessaoQueNaoELeiOrdinaria)
{
    // The path is taken before the window exists, because the window's first show creates this
    // file.
    const QString arquivo = arquivoDiarias();
    TFrmLeiDiarias janela;
    janela.show();
    ASSERT_TRUE(QFile::exists(arquivo));  // the first opening makes the file, empty
    EXPECT_EQ(janela.Grade->rowCount(), 0);

    // Incluir adds one row at index 0. Columns 0–2 take the law, its year and its date. Columns 6
    // and 7 hold combos for the document type and the kind of act.
    janela.BtnIncluir->click();
    janela.Grade->item(0, 0)->setText("88");
    janela.Grade->item(0, 1)->setText("2014");
    janela.Grade->item(0, 2)->setText("03/02/2014");
    qobject_cast<QComboBox *>(janela.Grade->cellWidget(0, 6))->setCurrentText("1 - Lei Ordinária");
    qobject_cast<QComboBox *>(janela.Grade->cellWidget(0, 7))->setCurrentText("2 - Concessão de Diária");
    janela.Grade->setCurrentCell(0, 0);
    janela.BtnSalvar->click();
    // A concession with document type 1 is refused with this message. Nothing is written: the file
    // read back below is still empty.
    EXPECT_EQ(gravada.textos(), QStringList{"O ato de concessão de Diária não pode existir com o Tipo de Documento igual a 1"});
    ClientDataSet lida;
    leidiarias::carregar(lida, arquivo);
    EXPECT_TRUE(lida.vazio());

    gravada.gravadas.clear();
    // Changing only the document type to 3 satisfies the rule, so the same row is now saved.
    qobject_cast<QComboBox *>(janela.Grade->cellWidget(0, 6))->setCurrentText("3 - Decreto");
    janela.BtnSalvar->click();
    EXPECT_EQ(gravada.textos(), QStringList{"Dados Salvos com Sucesso"});
    leidiarias::carregar(lida, arquivo);
    ASSERT_EQ(lida.quantidadeRegistros(), 1);
    // The date is stored and read back as dd/MM/yyyy text.
    EXPECT_EQ(lida.campo("Data").comoTexto(), "03/02/2014");
    EXPECT_EQ(lida.campo("TipoDocumento").comoTexto(), "3 - Decreto");

    // An edit given up is read again from the file.
    janela.Grade->item(0, 0)->setText("99");
    // The yes answers the give-up question. The grid is then reloaded from the file, so the cell
    // shows the saved 88 again.
    gravada.respostas = {true};
    janela.BtnCancelar->click();
    EXPECT_EQ(janela.Grade->item(0, 0)->text(), "88");
}

TEST_F(TelasLeis, LeiDiversaPedeDataEJustificativaEExcluiComODocumento)
{
    TFrmLeisDiversas janela;
    janela.show();
    // The fields stay disabled until Incluir puts the screen into editing.
    EXPECT_FALSE(janela.EdtLei->isEnabled());
    janela.BtnIncluir->click();
    EXPECT_EQ(janela.BtnFechar->text(), "Cancela&r");
    janela.EdtLei->setText("LEI 10");
    janela.BtnConfirmar->click();
    // Only one message is shown per confirm, and the date is checked before the justification. A
    // failing check leaves the screen in editing.
    EXPECT_EQ(gravada.textos(), QStringList{"Campo Data da Lei Obrigatório!"});
    janela.EdtDtLei->setText("10/12/2013");
    janela.BtnConfirmar->click();
    EXPECT_EQ(gravada.textos().last(), "Campo Justificativa Obrigatório!");
    EXPECT_TRUE(janela.emEdicao());

    janela.MemoJustifica->setPlainText("Plano municipal de saúde");
    // Module and attachment type are chosen by item data, not by their text.
    janela.CbModulo->setCurrentIndex(janela.CbModulo->findData("4"));
    janela.CbTipoAnexo->setCurrentIndex(janela.CbTipoAnexo->findData("9"));
    janela.BtnConfirmar->click();
    EXPECT_FALSE(janela.emEdicao());
    // The first saved law gets code 1. The row stores the module and attachment codes chosen
    // above.
    EXPECT_EQ(linhas("SELECT CODLEI, LEI, DTLEI, ANOFIM, MODULO, TIPO_ANEXO FROM CAD_LEISDIVERSAS"),
              QStringList{"1|LEI 10|10/12/2013|0000|4|9"});

    // A type '4' document is stored in DOCUMENTOS_RTF. Deleting the law below also removes it.
    base.executar("INSERT INTO DOCUMENTOS_RTF (TIPO, CHAVE, NUMERO, DOCUMENTO) VALUES ('4', '9999/99', 1, 'texto')");
    gravada.respostas = {true};
    janela.BtnExcluir->click();
    // The delete question defaults to No. The queued true still answers yes, so the delete goes
    // ahead.
    EXPECT_EQ(gravada.gravadas.last().padrao, RespostaPadrao::Nao);
    EXPECT_TRUE(linhas("SELECT CODLEI FROM CAD_LEISDIVERSAS").isEmpty());
    EXPECT_TRUE(linhas("SELECT NUMERO FROM DOCUMENTOS_RTF").isEmpty());
}

TEST_F(TelasLeis, OrgaoOficialRecusaSegundoAtivoDoFornecedor)
{
    // Supplier 1001 already has an organ: code 1, CODIF 50, type 2, with a law.
    base.executar("INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, TIPOORGAO, LEI, ANOLEI, DTLEI) "
                  "VALUES (1001, 1, 50, 2, 1850, '2009', '2009-05-12')");
    TFrmOrgaoOficial janela;
    janela.show();
    janela.BtnInserir->click();
    // A new record shows code 0 and keeps that field locked. The real code is set on saving; here
    // it becomes 2.
    EXPECT_EQ(janela.EdtCodigo->text(), "0");
    EXPECT_FALSE(janela.EdtCodigo->isEnabled());
    janela.EdtIdPessoa->setText("1001");
    janela.EdtCodif->setText("50");
    // In this combo the index matches the organ type: index 4 is type 4, as the stored row shows,
    // and index 1 is type 1.
    janela.CbTipoOrgao->setCurrentIndex(4);
    janela.BtnConfirmar->click();
    // The same supplier with CODIF 50 again is refused. With CODIF 51, below, it is accepted.
    EXPECT_EQ(gravada.textos(), QStringList{"Já existe registro de Órgão Oficial para este Fornecedor."});

    gravada.gravadas.clear();
    janela.EdtCodif->setText("51");
    janela.BtnConfirmar->click();  // type 4: no law needed
    // On failure, any unexpected messages are printed.
    EXPECT_TRUE(gravada.textos().isEmpty()) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, CODIF, TIPOORGAO, LEI FROM PR_ORGAOOFICIAL ORDER BY CODIGO"),
              QStringList({"1001|1|50|2|1850", "1001|2|51|4|"}));

    janela.BtnInserir->click();
    janela.EdtIdPessoa->setText("1001");
    janela.EdtCodif->setText("52");
    janela.CbTipoOrgao->setCurrentIndex(1);
    janela.BtnConfirmar->click();
    // Type 1 demands a bidding instead. The message contains a literal "\r ", and the screen stays
    // in editing.
    EXPECT_EQ(gravada.textos().last(), "Tipo de Órgão é igual a \"1 - Empresa Contratada - Órgão Oficial\", portanto, \r "
                                       "é necessário informar a licitação");
    EXPECT_TRUE(janela.emEdicao());
}

} // namespace
