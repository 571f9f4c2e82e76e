#pragma once
// The default error dialog. An error that escapes a screen's event handler is shown here
// (title "Varquel 2014", error icon, the error's text) and the screen stays as it was.
// Screens run their handlers through protegido() so that no exception crosses Qt's event loop.
#include <exception>
#include <utility>

void mostrarErroPadrao(const std::exception &erro);

// Runs `acao`; an error it raises is shown in the default error dialog. Answers whether it
// ran to the end.
template <class Acao>
bool protegido(Acao &&acao)
{
    try {
        std::forward<Acao>(acao)();
        return true;
    } catch (const std::exception &e) {
        mostrarErroPadrao(e);
        return false;
    }
}
