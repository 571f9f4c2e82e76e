/*
 * Helpers the registry layouts share: an SQL punctuation stripper and fields marked comoLido.
 */
#include "generator/layouts/cadastros/ComumCadastros.h"

namespace cadastros {

QString semPontuacao(const QString &coluna)
{
    // Only dots, hyphens and slashes are removed: "123.456/0001-90" gives "123456000190".
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1,'.',''),'-',''),'/','')").arg(coluna);
}

CampoLayout comoLido(CampoLayout campo)
{
    campo.comoLido = true;
    return campo;
}

CampoLayout calculadoComoLido(const QStringList &entradas, FuncaoCampo funcao)
{
    return comoLido(calculado(entradas, std::move(funcao), "S", 0));
}

} // namespace cadastros
