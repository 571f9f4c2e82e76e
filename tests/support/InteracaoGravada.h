#pragma once
// Test implementation of Interacao: records every message and question in order and answers
// questions from a script. Installed for its lifetime.
#include "app/Interacao.h"

#include <QList>
#include <QStringList>

struct MensagemGravada {
    enum Tipo { Mensagem, Pergunta } tipo;
    QString titulo;
    QString texto;
    Icone icone;
    bool operator==(const MensagemGravada &) const = default;
};

class InteracaoGravada final : public Interacao {
public:
    InteracaoGravada();
    ~InteracaoGravada() override;

    void mensagem(const QString &titulo, const QString &texto, Icone icone) override;
    bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone) override;
    void processarMensagensPendentes() override { ++mensagensPendentesProcessadas; }
    void encerrarAplicacao() override { encerramentoPedido = true; }

    // Answers for the next questions, in order; a question with no scripted answer gets No.
    QList<bool> respostas;

    QList<MensagemGravada> gravadas;
    QStringList textos() const;  // texts of the recorded messages and questions, in order
    bool encerramentoPedido = false;
    int mensagensPendentesProcessadas = 0;

private:
    Interacao *anterior;
};
