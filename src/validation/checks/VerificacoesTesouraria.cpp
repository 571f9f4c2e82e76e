/*
 * Bank registry check in two passes, accounts on CdsAux3 and agencies on CdsAux4, both logging
 * under "ContaBancaria". Both passes always run, and the result is true when either one logged.
 */
#include "validation/checks/VerificacoesTesouraria.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/VerificacaoAgregada.h"

namespace {

using namespace TMSG;

const QString arquivo = QStringLiteral("ContaBancaria");

// The reduced code as the court receives it (the account identifier) must be a number.
bool codigoReduzidoNumerico(QString conta)
{
    conta.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    // Only ASCII 0 to 9 count as digits.
    for (const QChar c : conta)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool conferirContas()
{
    bool registrou = false;
    const QString sql = QStringLiteral("SELECT A.CONTA, A.BANCO, A.AGENCIA FROM DESCON A\r\n"
                                       "WHERE COALESCE(A.BALCO, '') NOT LIKE '3111%'\r\n"
                                       "ORDER BY A.CONTA");
    percorrer(DM().CdsAux3, sql, [&](const ClientDataSet &cds, int linha) {
        const QString conta = cds.campo(QStringLiteral("CONTA")).comoTexto();
        if (codigoReduzidoNumerico(conta))
            return;
        Log(arquivo, QStringLiteral("Código Reduzido da Conta Bancária possui valor diferente de número."),
            QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE \r (BANCO Nº: ")
                + cds.campo(QStringLiteral("BANCO")).comoTexto() + QStringLiteral(" AGÊNCIA Nº: ")
                + cds.campo(QStringLiteral("AGENCIA")).comoTexto() + QStringLiteral(" CONTA Nº: ") + conta
                + QStringLiteral(")"),
            linha);
        registrou = true;
    });
    return registrou;
}

bool conferirAgencias()
{
    bool registrou = false;
    const QString sql = QStringLiteral("SELECT G.AGENCIA, G.NOMEAGENCIA, G.CODCIDADE, G.UF FROM AGENCIA G ORDER BY G.AGENCIA");
    percorrer(DM().CdsAux4, sql, [&](const ClientDataSet &cds, int linha) {
        const QString resolver = QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE - CADASTRO DE AGÊNCIA \r (AGÊNCIA Nº: ")
                                 + cds.campo(QStringLiteral("AGENCIA")).comoTexto() + QStringLiteral(" ")
                                 + cds.campo(QStringLiteral("NOMEAGENCIA")).comoTexto().trimmed() + QStringLiteral(")");
        // Trimmed, so a field of blanks counts as missing; the two tests are independent, so an
        // agency can get two entries.
        if (cds.campo(QStringLiteral("CODCIDADE")).comoTexto().trimmed().isEmpty()) {
            Log(arquivo, QStringLiteral("Código do IBGE não informado no cadastro de Agência."), resolver, linha);
            registrou = true;
        }
        if (cds.campo(QStringLiteral("UF")).comoTexto().trimmed().isEmpty()) {
            Log(arquivo, QStringLiteral("UF não informado no cadastro de Agência."), resolver, linha);
            registrou = true;
        }
    });
    return registrou;
}

} // namespace

namespace TMSG {

bool ContaBancaria_MSG()
{
    // Accounts are checked into a local first and the agency pass sits on the left of ||, so
    // neither pass is skipped.
    const bool contas = conferirContas();
    return conferirAgencias() || contas;
}

} // namespace TMSG
