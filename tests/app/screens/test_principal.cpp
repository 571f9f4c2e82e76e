// The main window without a database: its buttons, the single child module, the exit button,
// the log menu and the wiring of modules.
#include "core/Erro.h"
#include "core/screens/BarraGrupos.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "support/InteracaoGravada.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QCloseEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Turns off the show-time steps that need a database, so the window can be built and shown with
// none.
RegistroModulos semBase()
{
    RegistroModulos r;
    r.passosDeBaseAoExibir = false;
    return r;
}

// Shows the window and lets its show steps run.
void exibir(TFrmPrincipalVarquel &janela)
{
    janela.resize(1300, 800);
    janela.show();
    // The short wait lets the queued steps run that the window schedules when shown.
    QTest::qWait(20);
}

// Searches all live widgets by the name prefix the test factories give, so a module that has been
// destroyed no longer counts.
QList<QWidget *> modulosDeTeste()
{
    QList<QWidget *> r;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName().startsWith(QLatin1String("ModuloDeTeste")))
            r << w;
    return r;
}

} // namespace

// One expected main-window button: its object name, its exact caption with spaces and '&', and its
// tooltip, which is empty when none is expected.
struct LegendaEsperada {
    const char *botao;
    QString texto;
    QString dica;
};

TEST(Principal, BotoesComLegendasEDicasComoGravadas)
{
    InteracaoGravada gravada;
    TFrmPrincipalVarquel janela(semBase());
    const LegendaEsperada casos[] = {
        {"SmGeraTXT", QStringLiteral("Gerador  Mensal "),
         QStringLiteral("Gerar os arquivos de remessa \"Abertura de Exercício\" e \"Movimento Mensal\"")},
        {"SmEntidades", QStringLiteral("Entidades          "), QString()},
        {"SbSeq", QStringLiteral("Gerenciar Sequ. "),
         QStringLiteral("Gerencie o último número sequencial de um determinado arquivo armazenado no SIM-AM.\nCaso o "
                        "último número de sequência da base seja diferente do SIM-AM, informe o número do site para o "
                        "mês correspondente.")},
        {"SbTransf", QStringLiteral(" &Transferência       "),
         QStringLiteral("Manutenção de Transferências Bancárias entre contas.\nPreencher Nº de Documento e Tipo de "
                        "Documento Financeiro por Grid.")},
        {"SbOrgaoOficial", QStringLiteral("Órgão Oficial         "),
         QStringLiteral("Órgãos Oficiais de publicação da Entidade.")},
        {"SbAtualizaViewliq", QStringLiteral("Atu. Sequências"),
         QStringLiteral("Gerar um número sequencial em ordem cronológica e sem quebra de sequência para atender o "
                        "layout do SIM AM.")},
    };
    for (const auto &c : casos) {
        QPushButton *b = janela.botao(QLatin1String(c.botao));
        ASSERT_NE(b, nullptr) << c.botao;
        EXPECT_EQ(b->text(), c.texto) << c.botao;
        EXPECT_EQ(b->toolTip(), c.dica) << c.botao;
    }
    EXPECT_EQ(janela.grupo(QStringLiteral("GrCad"))->cabecalho->text(), QStringLiteral("Módulo Cadastros"));
    // The exact total makes a button added or removed without updating this test fail.
    EXPECT_EQ(janela.findChildren<QPushButton *>().size(), 8 + 27) << "oito grupos e 27 botões";
}

TEST(Principal, AoExibirAbreGeradorEDaLegendasDeDuasLinhas)
{
    InteracaoGravada gravada;
    TFrmPrincipalVarquel janela(semBase());
    exibir(janela);
    EXPECT_TRUE(janela.grupo(QStringLiteral("GrGerar"))->expandido());
    EXPECT_FALSE(janela.grupo(QStringLiteral("GrCad"))->expandido());
    EXPECT_EQ(janela.botao(QStringLiteral("SbAtualizaViewliq"))->text(),
              QStringLiteral("  Atualizar Seq.  \n  Arquivos     "));
    EXPECT_EQ(janela.botao(QStringLiteral("SbRelacFonte"))->text(),
              QStringLiteral("Relacionar             \n  Fontes               "));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Varquel 2014"));
    EXPECT_EQ(janela.LayoutVersao->text(), QStringLiteral("   Layout Versão 2014"));
    EXPECT_FALSE(janela.grupo(QStringLiteral("GrFolha"))->isVisible()) << "sem exercício conhecido";
    // No message was recorded, so showing the window asked nothing and warned of nothing.
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST(Principal, AnaliseComProblemasDesabilitaOsGeradores)
{
    InteracaoGravada gravada;
    for (bool semProblemas : {false, true}) {
        RegistroModulos r = semBase();
        // Replaces the implantation analysis with a fixed answer. The three generator buttons
        // follow that answer, while SbIncons stays enabled either way.
        r.analiseImplantacao = [semProblemas](QWidget *) { return semProblemas; };
        TFrmPrincipalVarquel janela(r);
        exibir(janela);
        for (const char *nome : {"SbEmp", "SmGeraTXT", "SbAtualizaViewliq"})
            EXPECT_EQ(janela.botao(QLatin1String(nome))->isEnabled(), semProblemas) << nome;
        EXPECT_TRUE(janela.botao(QStringLiteral("SbIncons"))->isEnabled());
    }
}

TEST(Principal, BotaoSemModuloAvisaQueNaoEstaDisponivel)
{
    InteracaoGravada gravada;
    TFrmPrincipalVarquel janela(semBase());
    janela.botao(QStringLiteral("SbLeiAto"))->click();
    // A button with no factory wired gives exactly one warning and opens nothing.
    ASSERT_EQ(gravada.gravadas.size(), 1);
    EXPECT_EQ(gravada.gravadas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(gravada.gravadas[0].texto, QStringLiteral("Módulo ainda não disponível nesta versão do programa."));
}

TEST(Principal, NoMaximoUmModuloFilhoESairFechaSoOFilho)
{
    InteracaoGravada gravada;
    RegistroModulos r = semBase();
    int criados = 0;
    // The counter in the object name shows which click produced the widget that survived.
    auto fabrica = [&criados](QWidget *pai) {
        auto *w = new QWidget(pai);
        w->setObjectName(QStringLiteral("ModuloDeTeste%1").arg(++criados));
        return w;
    };
    r.ligar(QStringLiteral("SmEntidades"), fabrica);
    r.ligar(QStringLiteral("BtnEnvioTCE"), fabrica);
    TFrmPrincipalVarquel janela(r);
    exibir(janela);
    EXPECT_TRUE(janela.PCenter->isVisible());

    janela.botao(QStringLiteral("SmEntidades"))->click();
    janela.botao(QStringLiteral("BtnEnvioTCE"))->click();
    // Only ModuloDeTeste2 is left, so opening the second module destroyed the first rather than
    // stacking it.
    ASSERT_EQ(modulosDeTeste().size(), 1);
    EXPECT_EQ(modulosDeTeste().first()->objectName(), QStringLiteral("ModuloDeTeste2"));
    EXPECT_EQ(janela.filhoAtivo(), modulosDeTeste().first());
    EXPECT_TRUE(janela.filhoAtivo()->isVisible());
    // The central panel is hidden while a child fills the work area and comes back when the child
    // goes.
    EXPECT_FALSE(janela.PCenter->isVisible());

    janela.SbSair->click();  // closes the child only: no question
    EXPECT_TRUE(modulosDeTeste().isEmpty());
    EXPECT_EQ(janela.filhoAtivo(), nullptr);
    EXPECT_TRUE(janela.PCenter->isVisible());
    EXPECT_TRUE(gravada.gravadas.isEmpty());
    // Closing a child must not ask the program to end.
    EXPECT_FALSE(gravada.encerramentoPedido);
}

TEST(Principal, FilhoQueSeFechaDevolveOFundo)
{
    InteracaoGravada gravada;
    TFrmPrincipalVarquel janela(semBase());
    exibir(janela);
    // The module is created with no parent; abrirFilho takes it, and closing it makes the main
    // window let go of it.
    auto *modulo = new QWidget;
    janela.abrirFilho(modulo);
    modulo->close();
    QTest::qWait(10);  // the closed child is destroyed by the event loop
    EXPECT_EQ(janela.filhoAtivo(), nullptr);
    EXPECT_TRUE(janela.PCenter->isVisible());
}

// A child busy with a run refuses to close: it stays (not destroyed under its own run), and
// another module is not opened over it.
class FilhoOcupado : public QWidget {
public:
    bool ocupado = true;

protected:
    // While ocupado is set, every close request is ignored.
    void closeEvent(QCloseEvent *e) override { ocupado ? e->ignore() : e->accept(); }
};

TEST(Principal, FilhoQueRecusaFecharContinuaAberto)
{
    InteracaoGravada gravada;
    RegistroModulos r = semBase();
    r.ligar(QStringLiteral("SmEntidades"), [](QWidget *pai) { return new QWidget(pai); });
    TFrmPrincipalVarquel janela(r);
    exibir(janela);
    // QPointer becomes null when the widget is destroyed, so the test can check whether it was
    // destroyed without holding a dangling pointer.
    QPointer<FilhoOcupado> filho = new FilhoOcupado;
    janela.abrirFilho(filho);

    janela.SbSair->click();
    // Both the exit button and opening another module try to close the busy child; both give up
    // quietly, with no message.
    janela.botao(QStringLiteral("SmEntidades"))->click();
    QTest::qWait(10);
    ASSERT_FALSE(filho.isNull());
    EXPECT_EQ(janela.filhoAtivo(), filho.data());
    EXPECT_TRUE(gravada.gravadas.isEmpty());

    EXPECT_FALSE(janela.close());  // closing the program waits for the run too
    EXPECT_EQ(janela.filhoAtivo(), filho.data());

    filho->ocupado = false;
    // Once the child is no longer busy, the same exit click closes and destroys it and brings the
    // panel back.
    janela.SbSair->click();
    QTest::qWait(10);
    EXPECT_TRUE(filho.isNull());
    EXPECT_TRUE(janela.PCenter->isVisible());
}

TEST(Principal, GrupoDeBotoesNaPaginaDoSimAm)
{
    TFrmPrincipalVarquel janela(semBase());
    QWidget *pagina = janela.findChild<QWidget *>(QStringLiteral("TS_AM"));
    ASSERT_NE(pagina, nullptr);
    QWidget *barra = pagina->findChild<QWidget *>(QStringLiteral("GbPrinc"));
    ASSERT_NE(barra, nullptr);
    // The button found under the TS_AM page is the very object botao() returns, not a copy.
    EXPECT_EQ(barra->findChild<QPushButton *>(QStringLiteral("SmGeraTXT")), janela.botao(QStringLiteral("SmGeraTXT")));
}

TEST(Principal, SairSemFilhoPerguntaComNaoComoPadrao)
{
    TFrmPrincipalVarquel janela(semBase());
    exibir(janela);
    for (bool resposta : {false, true}) {
        // A fresh recorder on each pass holds one queued answer for the exit question, while the
        // same window is reused.
        InteracaoGravada gravada;
        gravada.respostas = {resposta};
        janela.SbSair->click();
        const QList<MensagemGravada> esperado{{MensagemGravada::Pergunta, QStringLiteral("Atenção"),
                                               QStringLiteral("Deseja sair do Sistema?"), Icone::Pergunta,
                                               RespostaPadrao::Nao}};
        EXPECT_EQ(gravada.gravadas, esperado);
        // Only a yes answer asks the program to end.
        EXPECT_EQ(gravada.encerramentoPedido, resposta);
    }
}

TEST(Principal, ModuloModalEhDestruidoAoFechar)
{
    InteracaoGravada gravada;
    RegistroModulos r = semBase();
    QPointer<QDialog> criado;
    r.ligar(QStringLiteral("SbTrava"), [&criado](QWidget *pai) {
        auto *d = new QDialog(pai);
        QTimer::singleShot(0, d, &QDialog::accept);
        criado = d;
        return d;
    });
    TFrmPrincipalVarquel janela(r);
    janela.botao(QStringLiteral("SbTrava"))->click();
    EXPECT_TRUE(criado.isNull());
    EXPECT_EQ(janela.filhoAtivo(), nullptr);
}

TEST(Principal, MenuDoLogRecebeEntradas)
{
    InteracaoGravada gravada;
    RegistroModulos r = semBase();
    QStringList abertos;
    // Entries from the registry come before those added to the window later, and each callback
    // runs when its own entry is triggered.
    r.adicionarEntradaLog(QStringLiteral("Tabelas Cadastrais"), [&](QWidget *) { abertos << QStringLiteral("CAD"); });
    TFrmPrincipalVarquel janela(r);
    janela.adicionarEntradaLog(QStringLiteral("Módulo Contábil"), [&](QWidget *) { abertos << QStringLiteral("CON"); });
    const QList<QAction *> entradas = janela.PopLog->actions();
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0]->text(), QStringLiteral("Tabelas Cadastrais"));
    entradas[1]->trigger();
    entradas[0]->trigger();
    EXPECT_EQ(abertos, (QStringList{QStringLiteral("CON"), QStringLiteral("CAD")}));
}

TEST(Principal, ErroAoAbrirModuloVaiParaODialogoPadrao)
{
    InteracaoGravada gravada;
    RegistroModulos r = semBase();
    // A factory that throws Erro is caught by the click, and its text is shown as an error message
    // titled with the program's name.
    r.ligar(QStringLiteral("SbRec"), [](QWidget *) -> QWidget * { throw Erro(QStringLiteral("falhou")); });
    TFrmPrincipalVarquel janela(r);
    janela.botao(QStringLiteral("SbRec"))->click();
    const QList<MensagemGravada> esperado{
        {MensagemGravada::Mensagem, QStringLiteral("Varquel 2014"), QStringLiteral("falhou"), Icone::Erro}};
    EXPECT_EQ(gravada.gravadas, esperado);
}
