// The helper windows other screens use: the wait window behind Interacao, the stacked dimmed
// backgrounds of FormBackShowModal, and starting an outside program.
#include "core/Interacao.h"
#include "core/AbreModulo.h"
#include "core/screens/InteracaoQt.h"
#include "core/screens/TFrmAguarde.h"
#include "app/screens/TFrmFundo.h"
#include "support/InteracaoGravada.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Only windows still visible count, so a window that was hidden but not yet destroyed does not
// fail the checks after a wait window closes.
QList<TFrmAguarde *> aguardesVisiveis()
{
    QList<TFrmAguarde *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<TFrmAguarde *>(w); a && a->isVisible())
            r << a;
    return r;
}

} // namespace

TEST(JanelaAguarde, AbreComTextosAvancaENaoPassaDoFim)
{
    InteracaoQt qt;
    Interacao *anterior = definirInteracao(&qt);
    {
        Aguarde aguarde(QStringLiteral("Aguarde: Atualizando sequência de dados."), QStringLiteral("Bem"), 2);
        ASSERT_EQ(aguardesVisiveis().size(), 1);
        TFrmAguarde *janela = aguardesVisiveis().first();
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Aguarde...."));
        EXPECT_EQ(janela->lblTitulo->text(), QStringLiteral("Aguarde: Atualizando sequência de dados."));
        EXPECT_EQ(janela->LblAviso->text(), QStringLiteral("Bem"));
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Three advances on a maximum of 2 check the end: the bar reads 2 after the second advance
        // and stays at 2 after the third.
        for (int i = 0; i < 3; ++i)
            aguarde.avancar();
        EXPECT_EQ(janela->progresso->value(), 2);
        EXPECT_EQ(janela->progresso->maximum(), 2);
    }
    // Leaving the block runs the Aguarde destructor, which must both hide the window and pop the
    // wait cursor it pushed.
    EXPECT_TRUE(aguardesVisiveis().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "o ponteiro normal volta ao fechar";
    definirInteracao(anterior);
}

TEST(JanelaAguarde, AninhadasAvancamEFechamAUltimaAberta)
{
    // While it lives, every Aguarde is recorded here instead of shown, so nested waits can be
    // checked without windows.
    InteracaoGravada gravada;
    {
        Aguarde fora(QStringLiteral("Fora"), {}, 3);
        fora.avancar();
        {
            Aguarde dentro(QStringLiteral("Dentro"), QStringLiteral("Liquidação."), 5);
            dentro.avancar();
            dentro.avancar();
        }
        fora.avancar();
    }
    // Each record keeps the title, notice and maximum given to the constructor, then the number of
    // advances (2 for each here) and whether it was closed. They are listed in the order the waits
    // were opened, so the outer one comes first.
    const QList<AguardeGravado> esperado{{QStringLiteral("Fora"), {}, 3, 2, true},
                                         {QStringLiteral("Dentro"), QStringLiteral("Liquidação."), 5, 2, true}};
    EXPECT_EQ(gravada.aguardes, esperado);
    EXPECT_EQ(gravada.aguardesAbertos(), 0);
}

TEST(JanelaAguarde, FechaMesmoQuandoUmErroEscapa)
{
    InteracaoGravada gravada;
    try {
        Aguarde aguarde(QStringLiteral("Aguarde!"), QStringLiteral("Importando Registros."), 4);
        // The destructor runs during stack unwinding, so the record is marked closed even though
        // the scope is left by the exception.
        throw std::runtime_error("falha");
    } catch (const std::runtime_error &) {
    }
    ASSERT_EQ(gravada.aguardes.size(), 1);
    EXPECT_TRUE(gravada.aguardes.first().fechado);
}

TEST(InteracaoQt, RetornoDeCarroViraQuebraDeLinha)
{
    // A "\r\n" pair gives one "\n" and a lone "\r" gives one: "a\r\rb\r\nc" becomes a, two breaks,
    // b, one break, c.
    EXPECT_EQ(InteracaoQt::textoDaCaixa(QStringLiteral("a\r\rb\r\nc")), QStringLiteral("a\n\nb\nc"));
}

// ---- FormBackShowModal --------------------------------------------------------------------

namespace {

// A dialog that, once shown, asks for the next nested level, then closes with its own result.
class DialogoAninhado : public QDialog {
public:
    // The two lists belong to the test and are shared by reference down the whole chain, so they
    // must outlive every nested dialog.
    DialogoAninhado(int profundidade, QList<int> &respostas, QList<int> &niveisEmUso)
        : profundidade(profundidade), respostas(respostas), niveisEmUso(niveisEmUso) {}

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        // The zero-delay timer runs only once the modal loop of this dialog is turning, so the
        // next level opens from inside this one and the levels stack.
        QTimer::singleShot(0, this, [this] { abrirProximo(); });
    }

private:
    void abrirProximo()
    {
        // Counts how many background levels are alive while this dialog is up. Level k should see
        // k backgrounds.
        int emUso = 0;
        for (int n = 1; n <= TFrmFundo::NIVEIS; ++n)
            emUso += TFrmFundo::instancia(n) != nullptr;
        niveisEmUso << emUso;
        DialogoAninhado proximo(profundidade + 1, respostas, niveisEmUso);
        // Inner calls return first, so prepending leaves the answers in order from outer to inner.
        // For example, depth 5 prepends the 0 of the refused sixth request, and then depth 4
        // prepends 15.
        respostas.prepend(FormBackShowModal(proximo));
        // Each depth closes with its own code, so depth 3 returns 13 to the level that opened it.
        done(10 + profundidade);
    }

    int profundidade;
    QList<int> &respostas;
    QList<int> &niveisEmUso;
};

} // namespace

TEST(FormBackShowModal, CincoNiveisESextoPedidoResponde0)
{
    QList<int> respostas, niveisEmUso;
    DialogoAninhado primeiro(1, respostas, niveisEmUso);
    // The whole chain of five dialogs, plus the refused sixth request, runs inside this one call.
    respostas.prepend(FormBackShowModal(primeiro));

    // Levels 1 to 5 each showed a dialog; the sixth request showed nothing and answered 0.
    EXPECT_EQ(niveisEmUso, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(respostas, (QList<int>{11, 12, 13, 14, 15, 0}));
    for (int n = 1; n <= TFrmFundo::NIVEIS; ++n)
        EXPECT_EQ(TFrmFundo::instancia(n), nullptr) << "nível " << n << " liberado";
}

TEST(FormBackShowModal, FechadoSemResultadoResponde0ESeguraJanela)
{
    QDialog janela;
    // Rejecting after 300 ms closes the dialog with no accepted result, and FormBackShowModal
    // turns that into 0.
    QTimer::singleShot(300, &janela, [&] { janela.reject(); });
    EXPECT_EQ(FormBackShowModal(janela), 0);
    EXPECT_EQ(TFrmFundo::instancia(1), nullptr);
    // Using the dialog after the call checks that FormBackShowModal did not delete the object it
    // was given.
    janela.setWindowTitle(QStringLiteral("ainda existe"));  // the caller still owns it
}

// ---- AbreModulo ---------------------------------------------------------------------------

TEST(AbreModulo, NomeDeArquivoEhUmArgumentoSoNuncaUmComando)
{
    QTemporaryDir pasta;
    // The ';' and '$(…)' in the name would make extra files if the name reached a shell. Given as
    // one argument, it must become the single file named.
    const QString nome = pasta.filePath(QStringLiteral("rel; touch injetado $(touch injetado2).txt"));
    ASSERT_TRUE(AbreModulo(QStringLiteral("/usr/bin/touch"), {nome}));
    // AbreModulo returns once the program has started, not once it has finished, so the test polls
    // up to 200 × 50 ms, about ten seconds.
    for (int i = 0; i < 200 && !QFileInfo::exists(nome); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(nome));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("injetado"))));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

TEST(AbreModulo, ProgramaInexistenteOuVazioRespondeFalso)
{
    EXPECT_FALSE(AbreModulo(QStringLiteral("/nao/existe/visualizador"), {QStringLiteral("a.txt")}));
    // An empty program path is refused in the same way as a path that does not exist.
    EXPECT_FALSE(AbreModulo(QString(), {QStringLiteral("a.txt")}));
}
