/*
 * Fills the court code tables of the per-record checks as global lists. Most hold the consecutive
 * codes "1" to "n" that deUmAte builds, and the indicator combinations are listed code by code.
 */
#include "validation/checks/registro/TabelasRegistro.h"

namespace {

// "1" to "n".
QStringList deUmAte(int n)
{
    QStringList codigos;
    // Builds the codes in ascending order as decimal text; n below 1 gives an empty list.
    for (int i = 1; i <= n; ++i)
        codigos.append(QString::number(i));
    return codigos;
}

} // namespace

namespace TMSG {

const QStringList TIPO_NATUREZA_INDICADOR_TCE = {
    QStringLiteral("1E"), QStringLiteral("2E"), QStringLiteral("3E"),  QStringLiteral("4E"),
    QStringLiteral("5S"), QStringLiteral("6S"), QStringLiteral("7H"),  QStringLiteral("8H"),
    QStringLiteral("9H"), QStringLiteral("10H"), QStringLiteral("11H"), QStringLiteral("999O"),
};
// deUmAte(9) gives "1" through "9".
const QStringList PUBLICO_ALVO_TCE = deUmAte(9);
const QStringList NATUREZA_ACAO_TCE = deUmAte(3);
const QStringList TIPO_EXECUCAO_ACAO_TCE = deUmAte(3);
const QStringList TIPO_ACAO_TCE = deUmAte(2);
const QStringList RISCO_FISCAL_TCE = deUmAte(10);
const QStringList TIPO_RECURSO_CREDITO_TCE = deUmAte(6);
const QStringList TIPO_CREDITO_ADICIONAL_TCE = deUmAte(6);
const QStringList TIPO_ATUALIZACAO_TCE = deUmAte(4);

} // namespace TMSG
