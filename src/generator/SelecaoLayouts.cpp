/*
 * Answers each layout name from a name-to-answer table, where a name absent from the table repeats
 * the last answer found and a name given in both lists ends unselected.
 */
#include "generator/SelecaoLayouts.h"

SelecaoPorNome::SelecaoPorNome(const QStringList &marcados, const QStringList &desmarcados)
{
    for (const QString &nome : marcados)
        definir(nome, true);
    for (const QString &nome : desmarcados)
        definir(nome, false);
}

bool SelecaoPorNome::selecionado(const QString &nome)
{
    const auto achado = m_gerar.constFind(nome);
    if (achado != m_gerar.cend())
        m_ultimaResposta = achado.value();
    return m_ultimaResposta;
}
