/*
 * Asset checks: the opening-balance rules 5075 and 5076 go to conferirRegras with entity and
 * month, and the detail check logs each asset type its query finds on CdsAux3.
 */
#include "validation/checks/VerificacoesPatrimonio.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/CruzamentoDiario.h"

namespace {

// NULL and 0 both count as no court detail type; the EXISTS leaves out types that no asset uses,
// so an unused type is never reported.
const QString sqlTiposSemDetalhe = QStringLiteral(
    "SELECT T.CODIGO_TIP, T.DESCRICAO_TIP FROM PT_CADTIP T\r\n"
    "WHERE COALESCE(T.CODIGO_TCE_TIP, 0) = 0\r\n"
    "AND EXISTS (SELECT 1 FROM PT_CADPAT P WHERE P.CODIGO_TIP_PAT = T.CODIGO_TIP)\r\n"
    "ORDER BY T.CODIGO_TIP");

} // namespace

namespace TMSG {

bool SaldoAnteriorBem_INCONS(const QString &entidade, const QString &mes)
{
    AguardeVerificacao aguarde(QStringLiteral("SaldoAnteriorBem"));
    return conferirRegras({5075, 5076}, argumentosVerificacao(entidade, mes));
}

bool Bem_MSGDETALHE()
{
    AguardeVerificacao aguarde(QStringLiteral("Bem"));
    bool registrou = false;
    // Each type found gives one entry, whose remedy names the type's code and description.
    percorrer(DM().CdsAux3, sqlTiposSemDetalhe, [&](const ClientDataSet &cds, int linha) {
        Log(QStringLiteral("Bem"),
            QStringLiteral("Tipo de Detalhamento do Bem não preenchido no cadastro de Tipo de Bem. \rEsse tipo está "
                           "vinculado ao menos a um Bem."),
            QStringLiteral("MÓDULO Varquel - RELACIONAMENTO DE TIPO DE BEM. \r(TIPO CÓDIGO: ")
                + cds.campo(QStringLiteral("CODIGO_TIP")).comoTexto() + QStringLiteral(" - ")
                + cds.campo(QStringLiteral("DESCRICAO_TIP")).comoTexto() + QStringLiteral(")"),
            linha);
        registrou = true;
    });
    return registrou;
}

} // namespace TMSG
