#include "support/InteracaoGravada.h"

InteracaoGravada::InteracaoGravada() : anterior(definirInteracao(this)) {}

InteracaoGravada::~InteracaoGravada() { definirInteracao(anterior); }

void InteracaoGravada::mensagem(const QString &titulo, const QString &texto, Icone icone)
{
    gravadas.append({MensagemGravada::Mensagem, titulo, texto, icone});
}

bool InteracaoGravada::perguntaSimNao(const QString &titulo, const QString &texto, Icone icone)
{
    gravadas.append({MensagemGravada::Pergunta, titulo, texto, icone});
    return respostas.isEmpty() ? false : respostas.takeFirst();
}

QStringList InteracaoGravada::textos() const
{
    QStringList r;
    for (const auto &m : gravadas)
        r << m.texto;
    return r;
}
