/*
 * Builds the bank-reconciliation table member. selecaoConciliacao sums CONCILIA_PR's pending items
 * per item and reports each on the account contaDeMovimento picks. membroDoMesEmDiante receives
 * that selection and its numbering order. definicoesConciliacao then sets the number column to SEQ
 * and the conditions separating this month onward from earlier months.
 */
#include "sequences/MembrosConciliacao.h"

namespace {

// An account of the entity open in the exercise.
QString abertaDaEntidade(const QString &k, const QString &idpessoa)
{
    // The alias of the EXISTS subquery is built as "B" plus `k`, so the two uses inside one
    // statement (KA and KC) get distinct aliases BKA and BKC. An account counts as open when it
    // has no close date or closed on or after January.
    return QStringLiteral("(%1.DATA_ENCERRA IS NULL OR %1.DATA_ENCERRA >= CAST(:JANEIRO AS DATE))"
                          " AND EXISTS (SELECT 1 FROM TABEMPRESA B%1 WHERE B%1.EMPRESA = %1.EMPRESA AND B%1.CODAUDESP = %2)")
        .arg(k, idpessoa);
}

// The month's pending items grouped as the layout reports them: per account, group, name, date,
// cheque, document type, bank-account number, bank and agency. January also takes what is still
// pending from earlier years. Groups 1, 3 and 6 are valued credit minus debit, the others debit
// minus credit.
QString selecaoConciliacao()
{
    // These columns appear twice, in the inner SELECT and in its GROUP BY, so one sum comes out
    // per item.
    const QString grupo = QStringLiteral(
        "P.CONTA, P.GRUPO, P.NOME, P.NOMEGRUPO, P.DTLAN, P.CHEQN, P.TIPODOCFINAN, P.SEQ_CONTABANC, K.BANCO, K.AGENCIA");
    // The agency loses its hyphen and keeps four characters, so "0123-4" becomes "0123". Cash
    // accounts ('3111') and groups 0 and 10 are excluded.
    return QStringLiteral(
               "SELECT CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, I.BANCO,"
               " CAST(SUBSTRING(REPLACE(CAST(I.AGENCIA AS VARCHAR(20)), '-', '') FROM 1 FOR 4) AS VARCHAR(4)) AS AGENCIA,"
               " %1 AS CONTA, I.GRUPO AS TIPO, I.DTLAN AS DATAOPERACAO, I.VALOR,"
               " COALESCE(NULLIF(TRIM(I.NOME), ''), I.NOMEGRUPO) AS DESCRICAO, CAST(NULL AS INTEGER) AS BIM,"
               " CAST(:ANO AS INTEGER) AS EXERC, CAST(:MES AS CHAR(2)) AS MES, I.SEQ_CONTABANC,"
               " CAST(NULL AS INTEGER) AS COD_ORDCAI, CAST(NULL AS INTEGER) AS COD_ORDCAIBANCO,"
               " CAST(NULLIF(TRIM(I.TIPODOCFINAN), '') AS INTEGER) AS TIPODOCFINAN, I.CHEQN FROM ("
               "SELECT %2, SUM(CASE WHEN P.GRUPO IN (1, 3, 6) THEN COALESCE(P.CREDI, 0) - COALESCE(P.DEBIT, 0)"
               " ELSE COALESCE(P.DEBIT, 0) - COALESCE(P.CREDI, 0) END) AS VALOR"
               " FROM CONCILIA_PR(:DATAFIM) P"
               " INNER JOIN DESCON K ON K.CONTA = P.CONTA"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = K.EMPRESA"
               " WHERE E.CODAUDESP = :IDPESSOA AND COALESCE(K.BALCO, '') NOT LIKE '3111%' AND P.GRUPO NOT IN (0, 10)"
               " AND P.DTLAN < :FIM AND (P.DTLAN >= :INICIO OR CAST(:MESNUM AS INTEGER) = 1)"
               " GROUP BY %2) I")
        .arg(contaDeMovimento(QStringLiteral("I.CONTA"), QStringLiteral(":IDPESSOA")), grupo);
}

} // namespace

QString contaDeMovimento(const QString &conta, const QString &idpessoa)
{
    // Without a matching open '3114' account, or an open checking account sharing its CONTAC, the
    // subquery yields NULL. FIRST 1 takes one row when several checking accounts share the CONTAC.
    const QString corrente = QStringLiteral(
                                 "(SELECT FIRST 1 KC.CONTA FROM DESCON KA INNER JOIN DESCON KC ON KC.CONTAC = KA.CONTAC"
                                 " WHERE KA.CONTA = %1 AND KA.BALCO LIKE '3114%' AND %2"
                                 " AND KC.BALCO NOT LIKE '3114%' AND %3)")
                                 .arg(conta, abertaDaEntidade(QStringLiteral("KA"), idpessoa),
                                      abertaDaEntidade(QStringLiteral("KC"), idpessoa));
    // With no checking account found, COALESCE falls back to `conta` itself. For example, "1.2-3"
    // becomes "123".
    return QStringLiteral("REPLACE(REPLACE(COALESCE(%1, %2), '-', ''), '.', '')").arg(corrente, conta);
}

std::vector<DefinicaoTabela> definicoesConciliacao()
{
    // The order names fields of the selection: account, date, type, bank account, cheque, value.
    DefinicaoTabela d = membroDoMesEmDiante("ATUALIZA_CONCILIACAO", "Conciliação.", "CONCILIACAO", "Conciliação",
                                            "VARQUEL_CONCILIACAO", selecaoConciliacao(),
                                            "CONTA;DATAOPERACAO;TIPO;SEQ_CONTABANC;CHEQN;VALOR");
    d.colunaNumero = QStringLiteral("SEQ");
    d.reconstruidas = QStringLiteral("MES >= :MES AND EXERC = :ANO AND IDPESSOA = :IDPESSOA");
    d.anteriores = QStringLiteral("MES < :MES AND EXERC = :ANO AND IDPESSOA = :IDPESSOA");
    return {d};
}
