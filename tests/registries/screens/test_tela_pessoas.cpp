// The person registry screen on a fixture database: a confirmation with empty fields shows
// every message and keeps the edit; a new person is saved; a sent person is not deleted; the
// import page loads a source, marks all and imports.
#include "../BasePessoas.h"

#include "registries/screens/PaginaImportacaoPessoas.h"
#include "registries/screens/TFrmPessoaAM.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Seeds one municipality and one person whose ENVIADO is 'N' but who has a DTENVIO. The window is
// opened only after that, so it loads these rows.
class TelaPessoas : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        base.executar("INSERT INTO TABMUNICIPIO (CODIGO, NOME, UF) VALUES ('4127700', 'TESTE', 'PR');"
                      "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP, ENVIADO, DTENVIO) VALUES "
                      "(2, '11144477735', 'ENVIADA', 'RUA', '4127700', 'PR', '85900000', 'N', '2014-03-31')");
        janela = std::make_unique<TFrmPessoaAM>();
        janela->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown runs.
        janela.reset();
        BasePessoas::TearDown();
    }

    std::unique_ptr<TFrmPessoaAM> janela;
};

TEST_F(TelaPessoas, ConfirmarSemCamposMostraCadaMensagemEContinuaEmEdicao)
{
    // Fields stay disabled until Inserir starts a new record.
    EXPECT_FALSE(janela->EdtNome->isEnabled());
    janela->BtnInserir->click();
    EXPECT_TRUE(janela->EdtNome->isEnabled());
    janela->BtnConfirmar->click();
    // One message per empty required field, seven in all. The record stays in the Inserindo state.
    EXPECT_EQ(gravada.textos().size(), 7);
    EXPECT_EQ(janela->registro().estado(), ClientDataSet::Estado::Inserindo);

    gravada.gravadas.clear();
    janela->EdtTipoDoc->setText("2");
    janela->EdtDoc->setText("52998224725");
    janela->EdtNome->setText("MARIA");
    janela->EdtEndereco->setText("RUA A");
    janela->EdtCep->setText("85900000");
    janela->CbUF->setCurrentText("PR");
    // The municipality is picked by its IBGE code, stored as item data.
    janela->CbIBGE->setCurrentIndex(janela->CbIBGE->findData("4127700"));
    janela->BtnConfirmar->click();
    EXPECT_EQ(gravada.textos(), QStringList{"Salvo com sucesso!"});
    EXPECT_FALSE(janela->EdtNome->isEnabled());
    // A person entered by hand is saved with FOLHA_INCORP 'N'.
    EXPECT_EQ(linhas("SELECT NOME, IBGE, FOLHA_INCORP FROM PR_PESSOAAM WHERE DOC = '52998224725'"),
              QStringList{"MARIA|4127700|N"});
}

TEST_F(TelaPessoas, PessoaComDataDeEnvioNaoEExcluida)
{
    // The only person has a send date, so the delete is refused and the registry keeps its one
    // row.
    janela->BtnExcluir->click();
    EXPECT_EQ(gravada.textos(), QStringList{"Registro não pode ser excluído!\r"
                                            "Registro já foi gravado em arquivo gerado para validação."});
    EXPECT_EQ(registro().size(), 1);
}

TEST_F(TelaPessoas, ImportaUmaOrigemMarcandoTodos)
{
    fontesDeExemplo();
    PaginaImportacaoPessoas *pagina = janela->Importacao;
    // Button 0 of the source group is the suppliers source, which fills 8 rows.
    pagina->Fontes->button(0)->click();  // "Fornecedores"
    EXPECT_EQ(pagina->Grade->rowCount(), 8);

    // The name filter hides rows instead of removing them, so visible rows are counted by
    // isRowHidden. Limpar clears the filter again.
    pagina->EdtNome->setText("REPETIDO");
    int visiveis = 0;
    for (int i = 0; i < pagina->Grade->rowCount(); ++i)
        visiveis += pagina->Grade->isRowHidden(i) ? 0 : 1;
    EXPECT_EQ(visiveis, 2);
    pagina->BtnLimpar->click();

    pagina->marcarDesmarcarTodos(true);
    pagina->BtnImportar->click();
    EXPECT_EQ(gravada.textos().last(), "Salvo com sucesso!");
    // The import empties the page grid and reports 4 included. The registry grid grows to 6 rows.
    EXPECT_EQ(pagina->Grade->rowCount(), 0);
    EXPECT_TRUE(pagina->MemoResultado->toPlainText().startsWith("Pessoas incluídas: 4\n"));
    EXPECT_EQ(janela->DBGrid1->rowCount(), 6);  // the old ones, the registered company and the four
}

} // namespace
