/*
 * Runs two registry checks that write through Log and report whether they wrote anything.
 * LeiAto_MSG resolves the fiscal year, then asks buscarLeiAto, through exigirAto, for an act with
 * given values on the scope and exclusion fields. CadastroSecretario_MSG walks one query that
 * already lists only the units lacking an authorizer, and logs each row.
 */
#include "validation/checks/VerificacoesCadastro.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/VerificacaoAgregada.h"

namespace {

using namespace TMSG;

const QString remedioLeiAto = QStringLiteral(" MÓDULO Varquel/PPA - CADASTRO DE LEIS DIVERSAS.");

// Logs `descricao` when no act has these values in these fields.
bool exigirAto(const QString &campos, const Valores &chave, const QString &descricao)
{
    if (buscarLeiAto(campos, chave))
        return false;
    Log(QStringLiteral("LeiAto"), descricao, remedioLeiAto, 1);
    return true;
}

// Units of allocations and of plan actions, without an authorizer.
const QString sqlUnidadesSemAutorizador = QStringLiteral(
    "SELECT U.PODER, U.ORGAO, U.UNIDADE FROM (\r\n"
    "  SELECT D.PODER, D.ORGAO, D.UNIDADE FROM DESDIS D\r\n"
    "  UNION\r\n"
    "  SELECT A.PODER, A.ORGAO, A.UNIDADE FROM PPA_ACOES A) U\r\n"
    "WHERE U.PODER IS NOT NULL AND U.ORGAO IS NOT NULL AND U.UNIDADE IS NOT NULL\r\n"
    "AND U.PODER <> '99'\r\n"
    "AND NOT EXISTS (SELECT 1 FROM TABAUTORIZADOR Z\r\n"
    "                WHERE Z.PODER = U.PODER AND Z.ORGAO = U.ORGAO AND Z.UNIDADE = U.UNIDADE)\r\n"
    "ORDER BY 1, 2, 3");

} // namespace

namespace TMSG {

bool LeiAto_MSG(const QString &ano)
{
    // Empty entity and month are passed, so only the year matters: an empty ano falls back to the
    // database's fiscal year and a malformed one throws Erro.
    const int exercicio = argumentosVerificacao(QString(), QString(), ano).ano;
    const QString escopoNaoExcluido = QStringLiteral("ESCOPO_COD;EXCLUIDO_SIMAM");
    bool registrou = false;
    // The scope-59 act is required only for 2013; in other years registrou starts false.
    if (exercicio == 2013)
        registrou = exigirAto(escopoNaoExcluido, {59, QStringLiteral("N")},
                              QStringLiteral("REGRAS 5389 e 5390: Ato de FIXAÇÃO/REFIXAÇÃO DOS SUBSÍDIOS DOS AGENTES "
                                             "POLÍTICOS não foi cadastrado."));
    // The exigirAto call sits left of `||`, so it runs even when registrou is already true;
    // swapping the operands would skip the lookup and its entry.
    registrou = exigirAto(escopoNaoExcluido, {7},
                          QStringLiteral("REGRA 5113: O Ato que tratou da Programação Financeira e do Cronograma de "
                                         "Desembolso não foi cadastrada."))
                || registrou;
    registrou = exigirAto(escopoNaoExcluido, {16},
                          QStringLiteral("REGRA 5114: Ato do escopo \"Comissão de Recebimento de Bens\" não foi cadastrado."))
                || registrou;
    return registrou;
}

bool CadastroSecretario_MSG()
{
    // The wait window stays up until the function returns, including the whole query walk.
    AguardeVerificacao aguarde(QStringLiteral("CadastroSecretario"));
    bool registrou = false;
    // UNION merges the units of DESDIS and PPA_ACOES, so each unit logs once. Null parts and power
    // '99' are filtered in the query, not here.
    percorrer(DM().CdsAux3, sqlUnidadesSemAutorizador, [&](const ClientDataSet &cds, int linha) {
        Log(QStringLiteral("CadastroSecretario"),
            QStringLiteral("REGRA 5117: O Poder: ") + cds.campo(QStringLiteral("PODER")).comoTexto()
                + QStringLiteral(" Órgão: ") + cds.campo(QStringLiteral("ORGAO")).comoTexto()
                + QStringLiteral(" Unidade: ") + cds.campo(QStringLiteral("UNIDADE")).comoTexto()
                + QStringLiteral(" não possui Autorizador de Despesa informado."),
            QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE."), linha);
        registrou = true;
    });
    return registrou;
}

} // namespace TMSG
