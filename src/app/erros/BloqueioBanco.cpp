/*
 * lerBloqueioBanco never returns a value; every call throws Erro.
 */
#include "app/Erro.h"
#include "app/erros/TrataErros.h"

BloqueioBanco lerBloqueioBanco()
{
    throw Erro(QStringLiteral("Leitura do bloqueio da base ainda não disponível."));
}
