#pragma once
// The desktop program's Interacao: message boxes, questions and wait windows with Qt Widgets.
#include "core/Interacao.h"

#include <QList>

class TFrmAguarde;

class InteracaoQt final : public Interacao {
public:
    InteracaoQt();
    ~InteracaoQt() override;

    void mensagem(const QString &titulo, const QString &texto, Icone icone) override;
    bool perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                        RespostaPadrao padrao = RespostaPadrao::Sim) override;
    void processarMensagensPendentes() override;
    void encerrarAplicacao() override;
    void abrirAguarde(const QString &titulo, const QString &aviso, int partes) override;
    void avancarAguarde() override;
    void fecharAguarde() override;

    // "\r" (and "\r\n") become the line break a message box shows.
    static QString textoDaCaixa(const QString &texto);

private:
    QList<TFrmAguarde *> aguardes;  // open wait windows, the last opened on top
};
