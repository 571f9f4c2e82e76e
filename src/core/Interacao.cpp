/*
 * Keeps the current Interacao in a file-level pointer that starts at a silent implementation.
 * definirInteracao swaps it, and Aguarde binds to whichever one is current when it is constructed.
 */
#include "core/Interacao.h"

namespace {

// Used before a program installs its own: shows nothing and answers No.
class InteracaoSilenciosa final : public Interacao {
public:
    void mensagem(const QString &, const QString &, Icone) override {}
    bool perguntaSimNao(const QString &, const QString &, Icone, RespostaPadrao) override { return false; }
    void processarMensagensPendentes() override {}
    void encerrarAplicacao() override {}
    void abrirAguarde(const QString &, const QString &, int) override {}
    void avancarAguarde() override {}
    void fecharAguarde() override {}
};

InteracaoSilenciosa silenciosa;
Interacao *atual = &silenciosa;

} // namespace

Interacao &interacao() { return *atual; }

Interacao *definirInteracao(Interacao *nova)
{
    Interacao *anterior = atual;
    // Passing null reinstates the silent one, so interacao() never dereferences a null pointer.
    atual = nova ? nova : &silenciosa;
    return anterior;
}

Aguarde::Aguarde(const QString &titulo, const QString &aviso, int partes) : dona(interacao())
{
    dona.abrirAguarde(titulo, aviso, partes);
}

Aguarde::~Aguarde() { dona.fecharAguarde(); }

void Aguarde::avancar() { dona.avancarAguarde(); }
