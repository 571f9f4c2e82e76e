/*
 * Builds the named buttons and edits of the registry windows, and decides from a key press whether
 * focus should move to the next or the previous control.
 */
#include "registries/screens/ControlesCadastro.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

QPushButton *botaoCadastro(const QString &texto, const QString &nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(nome);
    // Not auto-default, so Enter pressed in a dialog is left to the focus filter instead of
    // clicking the focused button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *campoCadastro(const QString &nome, const QString &mascara)
{
    auto *e = new QLineEdit;
    e->setObjectName(nome);
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    return e;
}

MovimentoFoco movimentoDeFoco(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return MovimentoFoco::Nenhum;
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    // In a combo box Up and Down pick an item, so there only Enter moves focus.
    const bool combo = qobject_cast<QComboBox *>(objeto) != nullptr;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || (!combo && tecla == Qt::Key_Down))
        return MovimentoFoco::Proximo;
    if (!combo && tecla == Qt::Key_Up)
        return MovimentoFoco::Anterior;
    return MovimentoFoco::Nenhum;
}
