#pragma once
// Titles that show whole. A window manager cuts a title that does not fit the title bar ("Trava
// …ências"), so a dialog is made at least as wide as its title needs: the text in the title
// bar's bold font plus the icon and the three buttons beside it. Dialogs call
// acomodarTitulo() once their title is set; the tests of every window check it with
// larguraDoTitulo().
class QWidget;

// The width `janela` needs for its title to show whole.
int larguraDoTitulo(const QWidget &janela);
// Makes `janela` at least that wide; call it once the window has its title and its layout.
void acomodarTitulo(QWidget &janela);
