#include "core/screens/AparenciaEdicao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>

namespace {

enum class Tipo { Memo, Entrada, CaixaMarcar, BotaoRapido, Botao, Grade, Outro };

constexpr int tagInvertida = 2;
constexpr int tagMemoIntocado = 99;
constexpr int tagGradeCoresTrocadas = 55;

const QColor cinzaVisualizacao(232, 232, 232);

int tag(const QWidget *w)
{
    return w->property("tag").toInt();
}

// The kinds of control the two looks treat; everything else is a container walked into.
Tipo tipoDe(const QWidget *w)
{
    if (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return Tipo::Memo;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return Tipo::Entrada;
    if (qobject_cast<const QCheckBox *>(w))
        return Tipo::CaixaMarcar;
    if (qobject_cast<const QToolButton *>(w))
        return Tipo::BotaoRapido;
    if (qobject_cast<const QPushButton *>(w))
        return Tipo::Botao;
    if (qobject_cast<const QAbstractItemView *>(w))
        return Tipo::Grade;
    return Tipo::Outro;
}

// Whether a control of this kind is enabled in the look (edit look when `edicao`).
bool habilitadoNoModo(const QWidget *w, Tipo tipo, bool edicao)
{
    if (tipo != Tipo::Botao)
        return edicao;
    const QString nome = w->objectName().toUpper();
    const bool confirmaOuCancela = nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCEL");
    return confirmaOuCancela ? edicao : !edicao;
}

// Edit boxes are light grey while they cannot be edited and in the window colour otherwise.
void pintarEntrada(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->isEnabled() ? QApplication::palette(w).color(QPalette::Base) : cinzaVisualizacao);
    w->setPalette(p);
}

// A grid marked 55 shows its base and alternate colours the other way round in view look.
// The colours it had first are kept on the grid so that both looks can be drawn again.
void pintarGrade(QWidget *w, bool edicao)
{
    if (tag(w) != tagGradeCoresTrocadas)
        return;
    if (!w->property("coresOriginais").isValid())
        w->setProperty("coresOriginais", QVariantList{w->palette().color(QPalette::Base),
                                                     w->palette().color(QPalette::AlternateBase)});
    const QVariantList cores = w->property("coresOriginais").toList();
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cores[edicao ? 0 : 1].value<QColor>());
    p.setColor(QPalette::AlternateBase, cores[edicao ? 1 : 0].value<QColor>());
    w->setPalette(p);
}

void aplicar(QWidget *w, Tipo tipo, bool edicao)
{
    if (tipo == Tipo::Memo && tag(w) == tagMemoIntocado)
        return;
    const bool habilitado = habilitadoNoModo(w, tipo, edicao);
    w->setEnabled(tag(w) == tagInvertida ? !habilitado : habilitado);
    if (tipo == Tipo::Entrada || tipo == Tipo::Memo)
        pintarEntrada(w);
    if (tipo == Tipo::Grade)
        pintarGrade(w, edicao);
}

// Controls are treated as a whole: the line edit inside a spin box or the corner button of a
// table belong to their control and are not visited on their own.
void percorrer(QWidget *pai, bool edicao)
{
    for (QObject *filho : pai->children()) {
        auto *w = qobject_cast<QWidget *>(filho);
        if (!w || w->isWindow())
            continue;
        const Tipo tipo = tipoDe(w);
        if (tipo == Tipo::Outro)
            percorrer(w, edicao);
        else
            aplicar(w, tipo, edicao);
    }
}

} // namespace

void desabilita(QWidget *janela)
{
    percorrer(janela, false);
}

void abilita(QWidget *janela)
{
    percorrer(janela, true);
}
