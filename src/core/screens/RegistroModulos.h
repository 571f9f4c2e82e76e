#pragma once
// What the main window's buttons open. Each module wires its button here by the button's
// object name (see BotoesPrincipal.cpp); a button nobody wired yet tells the user that its
// module is not available. The program's own wiring is modulosDoPrograma() in
// ModulosDoPrograma.cpp: a new module adds one line there.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Creates the module's window with `pai` as parent. For a button that opens a modal module
// the window should be a QDialog (any other widget is shown inside a plain dialog).
using FabricaModulo = std::function<QWidget *(QWidget *pai)>;

// One entry of the "Log de Erros" menu: its text and what choosing it does.
struct EntradaLog {
    QString texto;
    std::function<void(QWidget *pai)> abrir;
};

class RegistroModulos {
public:
    void ligar(const QString &botao, FabricaModulo fabrica);
    // The factory wired to the button; an empty function when none is.
    FabricaModulo fabrica(const QString &botao) const;
    // The buttons wired so far.
    QStringList botoesLigados() const { return fabricas.keys(); }

    // The other windows the modules open themselves (a password prompt, the wait window), each
    // by a name and a factory that makes it with sample contents. The program opens them its own
    // way; the list is what lets the checks every window must pass (it fits the screen, its
    // title and texts show whole) reach them too. A module that adds such a window lists it here.
    void listarJanela(const QString &nome, FabricaModulo fabrica);
    const QMap<QString, FabricaModulo> &janelasDosModulos() const { return janelas; }

    void adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir);
    const QList<EntradaLog> &entradasLog() const { return entradas; }

    // Show step 3, the implementation analysis gate: answers false when it found problems
    // (it has then shown its window); the window disables the generator buttons. Unset: true.
    std::function<bool(QWidget *pai)> analiseImplantacao;
    // Show step 8: creates and frees the sequence-management window, which prepares the rows
    // of last numbers. Unset: nothing.
    std::function<void(QWidget *pai)> preparaGerenciaSequencias;

    // Whether the window connects and runs its database steps when it shows (tests of the
    // frame alone turn it off).
    bool passosDeBaseAoExibir = true;

private:
    QMap<QString, FabricaModulo> fabricas;
    QMap<QString, FabricaModulo> janelas;
    QList<EntradaLog> entradas;
};

// Opens modally, with `pai` as parent, a window a module listed (listarJanela) under `nome`, for
// a screen of another subsystem that cannot include that module; tells the user the module is
// not available when no registry listed it.
void abrirJanelaDoModulo(const QString &nome, QWidget *pai);

// Every module of the program wired to its button, the log menu entries and the show hooks.
RegistroModulos modulosDoPrograma();
