#pragma once
// The groups and buttons of the main window's group bar, as data: which button opens which
// module and in which manner. The windows behind the buttons are wired in ModulosDoPrograma.cpp.
#include <QString>

#include <span>

// How a button opens its module: as the frame's single child window, as a modal dialog, or
// (the log button) by popping up the log menu.
enum class ModoAbertura { Filho, Modal, MenuLog };

struct GrupoPrincipal {
    const char *nome;     // object name, e.g. "GrGerar"
    const char *legenda;  // caption, UTF-8
};

struct BotaoPrincipal {
    const char *grupo;         // object name of its group
    const char *nome;          // object name, e.g. "SmGeraTXT"
    const char *legenda;       // caption as stored, UTF-8
    const char *legendaDupla;  // two-line caption given when the window shows; empty for most
    const char *dica;          // hint, "\r" as line break; empty: none
    ModoAbertura modo;
};

std::span<const GrupoPrincipal> gruposPrincipal();
std::span<const BotaoPrincipal> botoesPrincipal();
// The button of that object name; null when there is none.
const BotaoPrincipal *botaoPrincipal(const QString &nome);
