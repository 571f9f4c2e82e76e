#pragma once
// The cancel button of the run, pressed while the window gets its turn after line `aposLinha`
// of the file being written (of any file, or only of `arquivo`, "LeiAto.txt"). Installed for
// its lifetime; it shows nothing and answers No.
#include "core/Interacao.h"
#include "generator/GeradorArquivos.h"

class InteracaoQueCancela final : public Interacao {
public:
    InteracaoQueCancela(GeradorArquivos &gerador, int aposLinha, QString arquivo = {})
        : gerador(gerador), arquivo(std::move(arquivo)), aposLinha(aposLinha), anterior(definirInteracao(this))
    {
    }
    ~InteracaoQueCancela() override { definirInteracao(anterior); }
    void mensagem(const QString &, const QString &, Icone) override {}
    bool perguntaSimNao(const QString &, const QString &, Icone, RespostaPadrao) override { return false; }
    void processarMensagensPendentes() override
    {
        const bool noArquivo = arquivo.isEmpty() || gerador.ARQ == arquivo;
        if (noArquivo && gerador.SEQ == aposLinha + 1 && gerador.PararProgresso == 0)
            gerador.Cancelar();
    }
    void encerrarAplicacao() override {}
    void abrirAguarde(const QString &, const QString &, int) override {}
    void avancarAguarde() override {}
    void fecharAguarde() override {}

private:
    GeradorArquivos &gerador;
    QString arquivo;
    int aposLinha;
    Interacao *anterior;
};
