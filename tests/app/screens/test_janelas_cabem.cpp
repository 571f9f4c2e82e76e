// Every window the program can open, on the most common office screen (1366x768) and the demo
// municipality: a module opened in the main window fits its work area, a dialog fits the
// screen, and in each of them the title and every text show whole. The windows come from the
// program's own registry (the main window's buttons and the windows the modules list), so a
// window added there is checked here without a new test.
#include "app/screens/BotoesPrincipal.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "core/screens/TituloJanela.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// What a maximised window keeps of a 1366x768 screen once the taskbar (40 points) and its own
// title bar (32) are taken.
const QSize telaDeEscritorio(1366, 768 - 40 - 32);

struct JanelaDoPrograma {
    QString nome;
    FabricaModulo fabrica;
    bool filho;  // opened inside the main window's work area; otherwise a window of its own
};

QList<JanelaDoPrograma> janelasDoPrograma(const RegistroModulos &registro)
{
    QList<JanelaDoPrograma> r;
    for (const QString &botao : registro.botoesLigados()) {
        const BotaoPrincipal *b = botaoPrincipal(botao);
        r.append({botao, registro.fabrica(botao), b && b->modo == ModoAbertura::Filho});
    }
    for (auto i = registro.janelasDosModulos().cbegin(); i != registro.janelasDosModulos().cend(); ++i)
        r.append({i.key(), i.value(), false});
    return r;
}

// A list or table shows what does not fit by scrolling.
bool rola(const QWidget *w, const QWidget *janela)
{
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// Widgets whose text is cut when they are narrower than it: labels on one line, buttons, check
// boxes, radio buttons, group boxes with their title.
bool temTextoInteiro(const QWidget *w)
{
    if (const auto *rotulo = qobject_cast<const QLabel *>(w))
        return !rotulo->wordWrap() && !rotulo->text().isEmpty();
    if (const auto *botao = qobject_cast<const QAbstractButton *>(w))
        return !botao->text().isEmpty();
    if (const auto *grupo = qobject_cast<const QGroupBox *>(w))
        return !grupo->title().isEmpty();
    return false;
}

QString descricao(const QWidget *w)
{
    QString texto;
    if (const auto *rotulo = qobject_cast<const QLabel *>(w))
        texto = rotulo->text();
    else if (const auto *botao = qobject_cast<const QAbstractButton *>(w))
        texto = botao->text();
    else if (const auto *grupo = qobject_cast<const QGroupBox *>(w))
        texto = grupo->title();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), texto.simplified());
}

// The texts of the page shown that are narrower than they need or reach past the window's edge.
QStringList textosCortadosNaPagina(QWidget *janela)
{
    QStringList r;
    const QRect area = janela->rect();
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(janela) || !temTextoInteiro(w) || rola(w, janela))
            continue;
        const QRect onde(w->mapTo(janela, QPoint(0, 0)), w->size());
        if (w->width() < w->minimumSizeHint().width())
            r << descricao(w) + QStringLiteral(": %1 de largura, precisa de %2").arg(w->width()).arg(w->minimumSizeHint().width());
        else if (!area.contains(onde))
            r << descricao(w) + QStringLiteral(": passa da borda da janela");
    }
    return r;
}

// Every page of every page control in turn.
QStringList textosCortados(QWidget *janela)
{
    QStringList r = textosCortadosNaPagina(janela);
    for (QTabWidget *paginas : janela->findChildren<QTabWidget *>()) {
        const int atual = paginas->currentIndex();
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            r << textosCortadosNaPagina(janela);
        }
        paginas->setCurrentIndex(atual);
    }
    r.removeDuplicates();
    return r;
}

QSize tamanhoMinimo(const QWidget *janela)
{
    return janela->minimumSizeHint().expandedTo(janela->minimumSize());
}

std::string tamanho(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString(); }

class JanelasDoPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.definirIni(QStringLiteral("USUARIO_BANCO"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("VARQUEL2013"));
        base.carregarDemonstracao();
        registro.passosDeBaseAoExibir = false;
        registro.analiseImplantacao = nullptr;
        registro.preparaGerenciaSequencias = nullptr;
        principal = std::make_unique<TFrmPrincipalVarquel>(registro);
        principal->resize(telaDeEscritorio);
        principal->show();
        QTest::qWait(20);
    }
    void TearDown() override
    {
        principal.reset();
        encerrarDM();
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
    RegistroModulos registro = modulosDoPrograma();
    std::unique_ptr<TFrmPrincipalVarquel> principal;
};

} // namespace

TEST_F(JanelasDoPrograma, CadaUmaCabeNaTelaDe1366x768ComTitulosETextosInteiros)
{
    const QList<JanelaDoPrograma> janelas = janelasDoPrograma(registro);
    ASSERT_FALSE(janelas.isEmpty());
    for (const JanelaDoPrograma &j : janelas) {
        SCOPED_TRACE(j.nome.toStdString());
        if (j.filho) {
            principal->abrirFilho(j.fabrica(principal.get()));
            QTest::qWait(10);
            QWidget *janela = principal->filhoAtivo();
            ASSERT_NE(janela, nullptr);
            const QSize area = principal->tamanhoAreaDeTrabalho();
            EXPECT_TRUE(area.expandedTo(tamanhoMinimo(janela)) == area)
                << "precisa de " << tamanho(tamanhoMinimo(janela)) << ", a área de trabalho tem " << tamanho(area);
            EXPECT_EQ(textosCortados(janela).join(QLatin1Char('\n')).toStdString(), "");
            principal->SbSairClick();  // closes the child
            continue;
        }
        std::unique_ptr<QWidget> janela(j.fabrica(principal.get()));
        janela->show();
        QTest::qWait(10);
        EXPECT_TRUE(telaDeEscritorio.expandedTo(tamanhoMinimo(janela.get())) == telaDeEscritorio)
            << "precisa de " << tamanho(tamanhoMinimo(janela.get()));
        if (!(janela->windowFlags() & Qt::FramelessWindowHint)) {
            EXPECT_GE(janela->width(), larguraDoTitulo(*janela)) << janela->windowTitle().toStdString();
        }
        EXPECT_EQ(textosCortados(janela.get()).join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_EQ(principal->filhoAtivo(), nullptr);
}
