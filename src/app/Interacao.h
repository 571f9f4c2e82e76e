#pragma once
// How the engine talks to the user. The engine never opens a window: it asks the current
// Interacao to show a message, ask a question or let pending window events run. The desktop
// program installs a Qt implementation, varquel-cli a console one, and tests a recording one.
//
// Message texts are kept exactly as the program defines them, with "\r" as the line break;
// an implementation that displays them turns "\r" into its own line break.
#include <QString>

enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

class Interacao {
public:
    virtual ~Interacao() = default;

    // A message box with a title, a text and an icon; returns when the user closed it.
    virtual void mensagem(const QString &titulo, const QString &texto, Icone icone) = 0;

    // A Yes/No question; true means Yes.
    virtual bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone) = 0;

    // Lets pending window events run (repaints, a press of a cancel button) during long loops.
    virtual void processarMensagensPendentes() = 0;

    // Asks the application to end once control returns to its event loop.
    virtual void encerrarAplicacao() = 0;
};

// The implementation in use; a silent one until a program or a test installs its own.
Interacao &interacao();
// Installs `nova` (not owned; it must outlive its use) and returns the previous one.
Interacao *definirInteracao(Interacao *nova);
