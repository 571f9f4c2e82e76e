#pragma once
// Small pieces every registry window builds with: named buttons and edits, and the keys that
// move between the data-entry controls.
#include <QString>

class QEvent;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

QPushButton *botaoCadastro(const QString &texto, const QString &nome);
// An edit named `nome`, with an input mask ("99/99/9999") when given.
QLineEdit *campoCadastro(const QString &nome, const QString &mascara = {});

// Enter and Down go to the next data-entry control, Up to the previous one (a list keeps its
// arrows). Read by the event filter a window installs on its controls:
//     switch (movimentoDeFoco(objeto, evento)) {
//     case MovimentoFoco::Proximo: focusNextChild(); return true;
//     case MovimentoFoco::Anterior: focusPreviousChild(); return true;
//     default: break; }
enum class MovimentoFoco { Nenhum, Proximo, Anterior };
MovimentoFoco movimentoDeFoco(QObject *objeto, QEvent *evento);
