#pragma once
// View look and edit look of a window's data controls, which the registry and maintenance
// windows switch between as the user browses or edits a record.
//
//   desabilita(janela)  view look: data-entry controls and tool buttons disabled, edit boxes
//                       light grey; push buttons enabled except "BtnOk" / "BtnCancel"; grids
//                       disabled.
//   abilita(janela)     edit look: the opposite of each of those.
//
// Controls can be marked with the integer dynamic property "tag":
//   2   the control takes the opposite state of its kind;
//   99  on a memo (QTextEdit, QPlainTextEdit): the memo is left alone;
//   55  on a grid: its two background colours (base and alternate) are swapped in view look.
class QWidget;

void desabilita(QWidget *janela);
void abilita(QWidget *janela);
