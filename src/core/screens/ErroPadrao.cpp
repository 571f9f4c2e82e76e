/*
 * Shows any exception in an error box titled "Varquel 2014", using an Erro's own message instead
 * of what().
 */
#include "core/screens/ErroPadrao.h"

#include "core/Erro.h"
#include "core/Interacao.h"

void mostrarErroPadrao(const std::exception &erro)
{
    const auto *nosso = dynamic_cast<const Erro *>(&erro);
    const QString texto = nosso ? nosso->mensagem() : QString::fromUtf8(erro.what());
    interacao().mensagem(QStringLiteral("Varquel 2014"), texto, Icone::Erro);
}
