#include "data/format/ContaMovimento.h"

#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"

namespace {

// The account and its entity are pasted as quoted texts: an account code such as "12.345-6"
// pasted bare would be read as arithmetic.
const QString sqlContaAplicacao = QStringLiteral(
    "SELECT A.conta, A.contac FROM DESCON A LEFT JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
    "LEFT JOIN AGENCIA C ON C.AGENCIA = A.AGENCIA WHERE  (A.BALCO LIKE '3114%')  AND A.conta = %1 "
    "AND B.codaudesp = %2 "
    "AND (A.DATA_ENCERRA IS NULL OR A.DATA_ENCERRA >= '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI)) ");

const QString sqlContaCorrente = QStringLiteral(
    "SELECT A.conta, A.contac, A.BALCO FROM DESCON A LEFT JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
    "LEFT JOIN AGENCIA C ON C.AGENCIA = A.AGENCIA WHERE  (A.BALCO NOT LIKE '3114%')  AND A.CONTAC = %1  "
    "AND B.codaudesp = %2 "
    "AND (A.DATA_ENCERRA IS NULL OR A.DATA_ENCERRA >= '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI)) ");

QString semSeparadores(QString conta)
{
    return conta.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
}

// The first row's value of `campo`, or nothing when the query found no row.
std::optional<QString> primeiroValor(ConexaoFirebird &conexao, const QString &sql, const QString &campo)
{
    const ClientDataSet cds = ClientDataSet::consultar(conexao, sql);
    if (cds.vazio())
        return std::nullopt;
    return cds.campo(campo).comoTexto();
}

} // namespace

QString Retorna_ContaCMovimento(ConexaoFirebird &conexao, const QString &pessoa, const QString &CC)
{
    const auto contac = primeiroValor(conexao, sqlContaAplicacao.arg(sqlTexto(CC), sqlTexto(pessoa)),
                                      QStringLiteral("CONTAC"));
    if (!contac)
        return semSeparadores(CC);
    const auto corrente = primeiroValor(conexao, sqlContaCorrente.arg(sqlTexto(*contac), sqlTexto(pessoa)),
                                        QStringLiteral("CONTA"));
    return semSeparadores(corrente.value_or(CC));
}
