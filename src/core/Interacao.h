#pragma once
// How the engine talks to the user. The engine never opens a window: it asks the current
// Interacao to show a message, ask a question, show the "Aguarde...." wait window or let
// pending window events run. The desktop program installs a Qt implementation, varquel-cli a
// console one, and tests a recording one.
//
// Message texts are kept exactly as the program defines them, with "\r" as the line break;
// an implementation that displays them turns "\r" into its own line break.
#include <QString>

enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

// Which answer a Yes/No question offers first (the one Enter chooses).
enum class RespostaPadrao { Sim, Nao };

class Interacao {
public:
    virtual ~Interacao() = default;

    // A message box with a title, a text and an icon; returns when the user closed it.
    virtual void mensagem(const QString &titulo, const QString &texto, Icone icone) = 0;

    // A Yes/No question; true means Yes. `padrao` is the button chosen by Enter.
    virtual bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                                RespostaPadrao padrao = RespostaPadrao::Sim) = 0;

    // Lets pending window events run (repaints, a press of a cancel button) during long loops.
    virtual void processarMensagensPendentes() = 0;

    // Asks the application to end once control returns to its event loop.
    virtual void encerrarAplicacao() = 0;

    // The wait window: a title, a notice and a bar counted in `partes` parts. Wait windows
    // nest: advancing and closing act on the one opened last. Use the Aguarde class below
    // rather than these three, so that a window always closes, also when an error escapes.
    virtual void abrirAguarde(const QString &titulo, const QString &aviso, int partes) = 0;
    virtual void avancarAguarde() = 0;
    virtual void fecharAguarde() = 0;
};

// The implementation in use; a silent one until a program or a test installs its own.
Interacao &interacao();
// Installs `nova` (not owned; it must outlive its use) and returns the previous one.
Interacao *definirInteracao(Interacao *nova);

// The wait window for the time of a long operation: opened by the constructor, advanced one
// part per step, closed by the destructor.
//     Aguarde aguarde(QStringLiteral("Aguarde: Atualizando sequência de dados."), QStringLiteral("Bem"), linhas);
//     for (...) { ...; aguarde.avancar(); }
class Aguarde {
public:
    Aguarde(const QString &titulo, const QString &aviso, int partes = 1);
    ~Aguarde();
    Aguarde(const Aguarde &) = delete;
    Aguarde &operator=(const Aguarde &) = delete;

    void avancar();

private:
    Interacao &dona;  // the window closes where it was opened, even if another is installed meanwhile
};
