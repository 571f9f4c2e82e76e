// The entity settings screen on a fixture database: cancelling an edit restores the record,
// confirming saves it in one transaction, a refused save is reported, CPF fields are checked
// when the user leaves them for another field but never keep the user from cancelling or
// closing.
#include "app/screens/TFrmEntidade.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every test starts on entity 1 of two. Entity 1 has CGC and CPF_CONT filled, while entity 2 has
// only a name and a code, so its CGC is NULL.
class Entidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.definirIni(QStringLiteral("USUARIO_BANCO"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("VARQUEL2013"));
        base.executar(QStringLiteral(
            "INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Município de Teste', '2014');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, CPF_CONT) "
            "VALUES (1, 'Prefeitura Municipal', '12.345.678/0001-95', '1001', '111.444.777-35');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'Câmara Municipal', '1002')"));
        janela.show();
        // The window must be the active one for setFocus to move focus, and the CPF checks made on
        // leaving a field depend on that.
        QApplication::setActiveWindow(&janela);
    }
    void TearDown() override { encerrarDM(); }

    // Reads through the test's own connection, so it shows what was committed rather than what the
    // dataset holds. coluna is pasted into the SQL and may be an expression such as COALESCE.
    QString noBanco(const QString &coluna, int empresa)
    {
        ClientDataSet cds = ClientDataSet::consultar(
            base.conexao(), QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = %2").arg(coluna).arg(empresa));
        return cds.campo(0).comoTexto();
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
    TFrmEntidade janela;
};

} // namespace

TEST_F(Entidade, AbreEmVisualizacaoNaPrimeiraEntidade)
{
    // Seven tabs with the first one selected; the form opens read-only with Alterar enabled and
    // Confirma disabled.
    EXPECT_EQ(janela.Page->count(), 7);
    EXPECT_EQ(janela.Page->currentIndex(), 0);
    EXPECT_EQ(janela.Page->tabText(5), QStringLiteral("Secretário de Finanças"));
    EXPECT_EQ(janela.edit(QStringLiteral("NOME"))->text(), QStringLiteral("Prefeitura Municipal"));
    EXPECT_FALSE(janela.edit(QStringLiteral("NOME"))->isEnabled());
    EXPECT_TRUE(janela.BtnAlterar->isEnabled());
    EXPECT_FALSE(janela.BtnConfirma->isEnabled());
    EXPECT_EQ(janela.BtnFechar->text(), QStringLiteral("Cancela&r")) << "the stored caption until an edit ends";
    EXPECT_EQ(janela.DBGrid1->rowCount(), 2);
    const QFontMetrics medida(janela.DBGrid1->font());
    // Column 1 is at least as wide as the longest name.
    EXPECT_GE(janela.DBGrid1->columnWidth(1), medida.horizontalAdvance(QStringLiteral("Prefeitura Municipal")))
        << "whole names in the list";
    // The first row is tinted and the second is white.
    EXPECT_EQ(janela.DBGrid1->item(0, 0)->background().color(), QColor(234, 244, 234));
    EXPECT_EQ(janela.DBGrid1->item(1, 0)->background().color(), QColor(Qt::white));
}

TEST_F(Entidade, CancelarRestauraORegistro)
{
    janela.BtnAlterar->click();
    EXPECT_EQ(janela.BtnFechar->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(janela.edit(QStringLiteral("NOME"))->isEnabled());
    janela.edit(QStringLiteral("NOME"))->setText(QStringLiteral("Outro Nome"));
    janela.edit(QStringLiteral("CODAUDESP"))->setText(QStringLiteral("9999"));
    // In edit mode BtnFechar is the cancel button.
    janela.BtnFechar->click();

    EXPECT_EQ(janela.edit(QStringLiteral("NOME"))->text(), QStringLiteral("Prefeitura Municipal"));
    EXPECT_EQ(janela.edit(QStringLiteral("CODAUDESP"))->text(), QStringLiteral("1001"));
    EXPECT_EQ(DM().CdsEntidade.campo(QStringLiteral("NOME")).comoTexto(), QStringLiteral("Prefeitura Municipal"));
    // Cancelling drops the pending changes, ends the transaction and writes nothing.
    EXPECT_EQ(DM().CdsEntidade.quantidadeAlteracoes(), 0);
    EXPECT_FALSE(DM().TD.ativa());
    EXPECT_EQ(noBanco(QStringLiteral("NOME"), 1), QStringLiteral("Prefeitura Municipal"));
    EXPECT_EQ(janela.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(janela.isVisible()) << "cancelar a edição não fecha a janela";
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST_F(Entidade, ConfirmarGravaSoOQueMudouNaEntidadeEscolhida)
{
    // Picking row 1 moves the dataset to entity 2, whose fields fill the edits.
    janela.DBGrid1->setCurrentCell(1, 0);  // the chamber
    EXPECT_EQ(janela.edit(QStringLiteral("NOME"))->text(), QStringLiteral("Câmara Municipal"));
    janela.BtnAlterar->click();
    janela.edit(QStringLiteral("CODAUDESP"))->setText(QStringLiteral("2002"));
    janela.BtnConfirma->click();

    EXPECT_EQ(noBanco(QStringLiteral("CODAUDESP"), 2), QStringLiteral("2002"));
    // Only the changed column is written: entity 2's CGC stays NULL and entity 1 keeps its code.
    EXPECT_EQ(noBanco(QStringLiteral("COALESCE(CGC, 'nulo')"), 2), QStringLiteral("nulo")) << "campo não tocado";
    EXPECT_EQ(noBanco(QStringLiteral("CODAUDESP"), 1), QStringLiteral("1001"));
    EXPECT_FALSE(janela.BtnConfirma->isEnabled());
    EXPECT_EQ(janela.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(DM().TD.ativa());
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST_F(Entidade, GravacaoRecusadaAvisaEFicaEmEdicao)
{
    // The CHECK constraint makes the database refuse to save 'X'.
    base.executar(QStringLiteral("ALTER TABLE TABEMPRESA ADD CONSTRAINT CK_CODAUDESP CHECK (CODAUDESP <> 'X')"));
    janela.BtnAlterar->click();
    janela.edit(QStringLiteral("CODAUDESP"))->setText(QStringLiteral("X"));
    janela.BtnConfirma->click();

    ASSERT_FALSE(gravada.gravadas.isEmpty());
    EXPECT_EQ(gravada.gravadas.last(), (MensagemGravada{MensagemGravada::Mensagem, QStringLiteral("Erro"),
                                                        QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro}));
    // After the refusal the form stays in edit mode, the transaction is rolled back and the stored
    // value is unchanged.
    EXPECT_TRUE(janela.BtnConfirma->isEnabled());
    EXPECT_FALSE(DM().TD.ativa());
    EXPECT_EQ(noBanco(QStringLiteral("CODAUDESP"), 1), QStringLiteral("1001"));

    janela.BtnFechar->click();  // cancelling now puts the record back
    EXPECT_EQ(janela.edit(QStringLiteral("CODAUDESP"))->text(), QStringLiteral("1001"));
    EXPECT_EQ(DM().CdsEntidade.quantidadeAlteracoes(), 0);
}

// One field, the text typed into it and the warning expected on leaving it.
struct CasoCpf {
    const char *campo;
    QString texto;
    QString mensagem;  // empty: no warning
};

TEST_F(Entidade, CpfInvalidoAvisaAoSairDoCampo)
{
    // Wrong check digits and too few digits warn, naming the field. The third and fourth cases
    // pass without a warning, and RG_CONT is not checked at all.
    const CasoCpf casos[] = {
        {"CPF_CONT", QStringLiteral("111.444.777-00"), QStringLiteral("Campo CPF DO CONTADOR Inválido!")},
        {"CPF_FINAN", QStringLiteral("123"), QStringLiteral("Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!")},
        {"CPF_AUTORID", QStringLiteral("529.982.247-25"), QString()},
        {"CPF_TESOU", QStringLiteral("   "), QString()},
        {"RG_CONT", QStringLiteral("123"), QString()},
    };
    janela.BtnAlterar->click();
    for (const CasoCpf &c : casos) {
        gravada.gravadas.clear();
        QLineEdit *edit = janela.edit(QLatin1String(c.campo));
        janela.Page->setCurrentWidget(edit->parentWidget());
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(c.texto);
        // Moving tab focus to another field is what runs the check; qWait lets the focus change be
        // processed.
        janela.edit(QStringLiteral("NOME_CONT"))->setFocus(Qt::TabFocusReason);
        QTest::qWait(5);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(gravada.gravadas.isEmpty()) << c.campo;
        } else {
            ASSERT_EQ(gravada.gravadas.size(), 1) << c.campo;
            EXPECT_EQ(gravada.gravadas[0].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(gravada.gravadas[0].texto, c.mensagem);
            EXPECT_EQ(QApplication::focusWidget(), edit) << "o foco volta ao campo";
        }
        edit->clear();  // else leaving it again for the next case warns again
    }
    janela.edit(QStringLiteral("CPF_CONT"))->setText(QStringLiteral("111.444.777-00"));
    janela.BtnConfirma->click();  // an invalid CPF is still saved
    EXPECT_EQ(noBanco(QStringLiteral("CPF_CONT"), 1), QStringLiteral("111.444.777-00"));
}

// The mandates are years: four digits are saved as the year, an empty field as NULL, anything
// else is refused with a message that names the field, and nothing is saved.
TEST_F(Entidade, MandatoEditadoComoAnoDeQuatroDigitos)
{
    struct Caso {
        const char *campo;
        QString texto;
        QString gravado;   // as the database then holds it
        QString mensagem;  // empty: saved without a word
    };
    // Each case edits one field in a fresh edit, confirms, and reads the column back. "0213" has
    // four characters and is still refused.
    const Caso casos[] = {
        {"INIMANDATO_CONT", QStringLiteral("2013"), QStringLiteral("2013"), QString()},
        {"FIMMANDATO_CONT", QStringLiteral("2016"), QStringLiteral("2016"), QString()},
        {"FIMMANDATO_TESOU", QString(), QStringLiteral("nulo"), QString()},
        {"INIMANDATO_FINAN", QStringLiteral("13"), QStringLiteral("nulo"),
         QStringLiteral("Campo INÍCIO DO MANDATO (Secretário de Finanças) inválido: \"13\".\r"
                        "Informe o ano com quatro dígitos, por exemplo 2013.")},
        {"FIMMANDATO_AUTORID", QStringLiteral("0213"), QStringLiteral("nulo"),
         QStringLiteral("Campo FIM DO MANDATO (Dados Autoridade) inválido: \"0213\".\r"
                        "Informe o ano com quatro dígitos, por exemplo 2013.")},
    };
    // FormShow reloads the record, so the stored 2012 shows in the edit.
    base.executar(QStringLiteral("UPDATE TABEMPRESA SET FIMMANDATO_TESOU = 2012 WHERE EMPRESA = 1"));
    janela.FormShow();
    EXPECT_EQ(janela.edit(QStringLiteral("FIMMANDATO_TESOU"))->text(), QStringLiteral("2012"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        gravada.gravadas.clear();
        janela.BtnAlterar->click();
        QLineEdit *ano = janela.edit(QLatin1String(c.campo));
        ano->setText(c.texto);
        janela.BtnConfirma->click();
        // Casting to VARCHAR and mapping NULL to 'nulo' lets years and NULL compare as text.
        EXPECT_EQ(noBanco(QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(11)), 'nulo')").arg(c.campo), 1), c.gravado);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(gravada.gravadas.isEmpty());
            continue;
        }
        ASSERT_EQ(gravada.gravadas.size(), 1);
        EXPECT_EQ(gravada.gravadas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(gravada.gravadas[0].texto, c.mensagem);
        // A refused mandate saves nothing, keeps edit mode and shows the page that holds the
        // field.
        EXPECT_TRUE(janela.BtnConfirma->isEnabled()) << "continua em edição";
        EXPECT_EQ(janela.Page->currentWidget(), ano->parentWidget());
        janela.BtnFechar->click();  // cancelling goes back to the view look
    }
}

// How the form is left, named for SCOPED_TRACE, and the action that leaves it.
struct SaidaComCpfInvalido {
    const char *como;
    std::function<void(TFrmEntidade &)> sair;
};

TEST_F(Entidade, CpfInvalidoNaoImpedeCancelarNemFechar)
{
    // The mouse click sends real press and release events to the button instead of calling
    // click(); closing is the other way out.
    const SaidaComCpfInvalido saidas[] = {
        {"clique em Cancelar", [](TFrmEntidade &j) { QTest::mouseClick(j.BtnFechar, Qt::LeftButton); }},
        {"fechar a janela", [](TFrmEntidade &j) { j.close(); }},
    };
    for (const SaidaComCpfInvalido &s : saidas) {
        SCOPED_TRACE(s.como);
        // Each pass shows and activates the window again, since close() hides it.
        janela.show();
        QApplication::setActiveWindow(&janela);
        janela.BtnAlterar->click();
        janela.edit(QStringLiteral("NOME"))->setText(QStringLiteral("Outro Nome"));
        QLineEdit *cpf = janela.edit(QStringLiteral("CPF_CONT"));
        janela.Page->setCurrentWidget(cpf->parentWidget());
        cpf->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), cpf);
        cpf->setText(QStringLiteral("111.444.777-00"));
        // Cleared just before leaving, so only messages raised on the way out count.
        gravada.gravadas.clear();

        s.sair(janela);
        QTest::qWait(5);

        EXPECT_TRUE(gravada.gravadas.isEmpty()) << "no CPF warning on the way out";
        // Either way the dataset is back to browsing with no changes, and the record holds the
        // stored values.
        EXPECT_EQ(DM().CdsEntidade.estado(), ClientDataSet::Estado::Navegando);
        EXPECT_EQ(DM().CdsEntidade.quantidadeAlteracoes(), 0);
        EXPECT_EQ(DM().CdsEntidade.campo(QStringLiteral("CPF_CONT")).comoTexto(), QStringLiteral("111.444.777-35"));
        EXPECT_EQ(DM().CdsEntidade.campo(QStringLiteral("NOME")).comoTexto(), QStringLiteral("Prefeitura Municipal"));
        EXPECT_TRUE(janela.BtnAlterar->isEnabled());
        // Only cancelling keeps the window visible; then the edit shows the stored CPF again and
        // the button reads Fechar.
        if (janela.isVisible()) {
            EXPECT_EQ(cpf->text(), QStringLiteral("111.444.777-35"));
            EXPECT_EQ(janela.BtnFechar->text(), QStringLiteral("Fechar"));
        }
    }
    // Neither way out saved the invalid CPF.
    EXPECT_EQ(noBanco(QStringLiteral("CPF_CONT"), 1), QStringLiteral("111.444.777-35"));
}
