/*
 * A frameless, topmost wait window with a bold title, a notice and a progress bar. preparar resets
 * the texts and the bar, and avancar steps the bar up to its maximum. Showing the window centres
 * it and pushes the busy pointer once. Hiding or destroying it pops the pointer again.
 * ponteiroTrocado keeps each push matched by exactly one pop.
 */
#include "core/screens/TFrmAguarde.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TFrmAguarde::TFrmAguarde(QWidget *pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblTitulo(new QLabel(this)), LblAviso(new QLabel(this)), progresso(new QProgressBar(this))
{
    setObjectName(QStringLiteral("FrmAguarde"));
    setWindowTitle(QStringLiteral("Aguarde...."));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    LblAviso->setObjectName(QStringLiteral("LblAviso"));
    progresso->setObjectName(QStringLiteral("progresso"));
    lblTitulo->setWordWrap(true);
    LblAviso->setWordWrap(true);
    QFont negrito = lblTitulo->font();
    negrito.setBold(true);
    lblTitulo->setFont(negrito);

    // A border of its own, since the window has no frame.
    auto *moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    auto *dentro = new QVBoxLayout(moldura);
    dentro->addWidget(lblTitulo);
    dentro->addWidget(LblAviso);
    dentro->addWidget(progresso);
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(moldura);
    setFixedWidth(460);
    // Starts with empty texts and a 0-of-1 bar, so the widgets are in a valid state before any
    // preparar.
    preparar({}, {}, 1);
}

TFrmAguarde::~TFrmAguarde() { restaurarPonteiro(); }

void TFrmAguarde::preparar(const QString &titulo, const QString &aviso, int partes)
{
    lblTitulo->setText(titulo);
    LblAviso->setText(aviso);
    // A partes of 0 or less becomes 1, so the range is never empty; for example, 3 parts gives the
    // range 0..3.
    progresso->setRange(0, qMax(partes, 1));
    progresso->setValue(0);
}

void TFrmAguarde::avancar()
{
    // Stops at the maximum, so calls beyond partes leave the bar full.
    if (progresso->value() < progresso->maximum())
        progresso->setValue(progresso->value() + 1);
}

void TFrmAguarde::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    centralizar();
    // A second show with no hide in between pushes no further override cursor, so one restore is
    // enough.
    if (!ponteiroTrocado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ponteiroTrocado = true;
    }
}

void TFrmAguarde::hideEvent(QHideEvent *evento)
{
    restaurarPonteiro();
    QWidget::hideEvent(evento);
}

void TFrmAguarde::centralizar()
{
    // Adjusts the size first, so the centring uses the height the wrapped labels need.
    adjustSize();
    if (QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

void TFrmAguarde::restaurarPonteiro()
{
    if (ponteiroTrocado) {
        QApplication::restoreOverrideCursor();
        ponteiroTrocado = false;
    }
}
