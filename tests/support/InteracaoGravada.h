#pragma once
// Test implementation of Interacao: records every message, question and wait window in order
// and answers questions from a script. Installed for its lifetime.
#include "core/Interacao.h"

#include <QList>
#include <QStringList>

struct MensagemGravada {
    enum Tipo { Mensagem, Pergunta } tipo;
    QString titulo;
    QString texto;
    Icone icone;
    RespostaPadrao padrao = RespostaPadrao::Sim;  // questions only: the button Enter chooses
    bool operator==(const MensagemGravada &) const = default;
};

// One wait window as it was opened, with what happened to it afterwards.
struct AguardeGravado {
    QString titulo;
    QString aviso;
    int partes = 0;
    int avancos = 0;
    bool fechado = false;
    bool operator==(const AguardeGravado &) const = default;
};

class InteracaoGravada final : public Interacao {
public:
    InteracaoGravada();
    ~InteracaoGravada() override;

    void mensagem(const QString &titulo, const QString &texto, Icone icone) override;
    bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                        RespostaPadrao padrao = RespostaPadrao::Sim) override;
    void processarMensagensPendentes() override { ++mensagensPendentesProcessadas; }
    void encerrarAplicacao() override { encerramentoPedido = true; }
    void abrirAguarde(const QString &titulo, const QString &aviso, int partes) override;
    void avancarAguarde() override;
    void fecharAguarde() override;

    // Answers for the next questions, in order; a question with no scripted answer gets No.
    QList<bool> respostas;

    QList<MensagemGravada> gravadas;
    QStringList textos() const;  // texts of the recorded messages and questions, in order
    bool encerramentoPedido = false;
    int mensagensPendentesProcessadas = 0;

    QList<AguardeGravado> aguardes;     // every wait window, in the order they were opened
    int aguardesAbertos() const { return int(abertos.size()); }

private:
    Interacao *anterior;
    QList<qsizetype> abertos;  // indices into `aguardes` of the windows still open, last on top
};
