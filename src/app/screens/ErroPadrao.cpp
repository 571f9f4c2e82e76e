/*
 * Shows any exception in one error box, using Erro's own message when it is one, else what().
 */
#include "app/screens/ErroPadrao.h"

#include "app/Erro.h"
#include "app/Interacao.h"

void mostrarErroPadrao(const std::exception &erro)
{
    const auto *nosso = dynamic_cast<const Erro *>(&erro);
    const QString texto = nosso ? nosso->mensagem() : QString::fromUtf8(erro.what());
    interacao().mensagem(QStringLiteral("Varquel 2014"), texto, Icone::Erro);
}
