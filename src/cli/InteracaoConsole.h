#pragma once
// varquel-cli's Interacao: messages go to standard error as "titulo: texto", questions are
// answered from a preset answer (the command's flags choose it; No unless told otherwise),
// and wait windows become progress lines on standard error when asked for.
#include "core/Interacao.h"

#include <QList>
#include <QTextStream>

class InteracaoConsole final : public Interacao {
public:
    struct Opcoes {
        bool respostaSim = false;   // the answer to every question
        bool mostrarProgresso = false;  // wait windows as lines on standard error
    };

    // Writes to `destino` (standard error when null).
    explicit InteracaoConsole(Opcoes opcoes, FILE *destino = nullptr);

    void mensagem(const QString &titulo, const QString &texto, Icone icone) override;
    bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                        RespostaPadrao padrao = RespostaPadrao::Sim) override;
    void processarMensagensPendentes() override {}
    void encerrarAplicacao() override { encerramentoPedido = true; }
    void abrirAguarde(const QString &titulo, const QString &aviso, int partes) override;
    void avancarAguarde() override;
    void fecharAguarde() override;

    // The program checks this after a job: the engine asked to end (a deadlock, a missing
    // database library), so the command ends with a failure.
    bool encerramentoPedido = false;

    // "\r" line breaks become "\n" on the console.
    static QString textoDoConsole(const QString &texto);

private:
    struct Progresso {
        QString titulo;
        int partes = 0;
        int feitas = 0;
        int ultimoDecimo = 0;  // last tenth of the way already printed
    };
    void escreverProgresso(const Progresso &p);

    Opcoes opcoes;
    QTextStream saida;
    QList<Progresso> abertos;
};
