/*
 * Stands in for the user interaction in tests: every message and question goes into gravadas in
 * order, questions are answered from the respostas script, and wait windows go into aguardes while
 * a stack of their indices tracks which are still open. Advancing and closing act on the most
 * recently opened window. The constructor installs this object in place of the previous
 * interaction and the destructor puts that one back.
 */
#include "support/InteracaoGravada.h"

#include <gtest/gtest.h>

InteracaoGravada::InteracaoGravada() : anterior(definirInteracao(this)) {}

InteracaoGravada::~InteracaoGravada() { definirInteracao(anterior); }

void InteracaoGravada::mensagem(const QString &titulo, const QString &texto, Icone icone)
{
    gravadas.append({MensagemGravada::Mensagem, titulo, texto, icone});
}

bool InteracaoGravada::perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                                      RespostaPadrao padrao)
{
    gravadas.append({MensagemGravada::Pergunta, titulo, texto, icone, padrao});
    // The scripted answers are used up in order; once none are left, every further question gets
    // No.
    return respostas.isEmpty() ? false : respostas.takeFirst();
}

QStringList InteracaoGravada::textos() const
{
    QStringList r;
    for (const auto &m : gravadas)
        r << m.texto;
    return r;
}

void InteracaoGravada::abrirAguarde(const QString &titulo, const QString &aviso, int partes)
{
    // The index is pushed before the append, so it equals the new window's position in aguardes.
    abertos.append(aguardes.size());
    aguardes.append({titulo, aviso, partes});
}

// Advancing or closing with no window open is a fault of the code under test.
void InteracaoGravada::avancarAguarde()
{
    if (abertos.isEmpty()) {
        ADD_FAILURE() << "avancarAguarde sem janela de espera aberta";
        return;
    }
    ++aguardes[abertos.last()].avancos;
}

void InteracaoGravada::fecharAguarde()
{
    if (abertos.isEmpty()) {
        ADD_FAILURE() << "fecharAguarde sem janela de espera aberta";
        return;
    }
    aguardes[abertos.takeLast()].fechado = true;
}
