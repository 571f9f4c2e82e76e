#include "sequences/MembrosArrecadacao.h"

namespace {

// The month's receipts on the entity's ordinary revenue lines (`colunaLinha`: the receipt's
// column that names the line), revenue codes of '95' left out, with the joins `juncoes`. Codes
// are compared without their separators.
QString receitasDoMes(const QString &colunaLinha, const QString &juncoes)
{
    return QStringLiteral(
               " FROM RECEIT RC"
               " INNER JOIN RECDIS RD ON RD.FICHA = RC.%1"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA%2"
               " WHERE E.CODAUDESP = :IDPESSOA AND RC.DATAE >= :INICIO AND RC.DATAE < :FIM AND RD.EXTRA = 'N'"
               " AND REPLACE(RD.CODRE, '.', '') NOT LIKE '95%'")
        .arg(colunaLinha, juncoes);
}

// The payer (a supplier, else the municipality) and the line's revenue code.
const QString pagadorEReceita = QStringLiteral(
    " LEFT JOIN DESFOR F ON F.CODIF = RC.CODIF"
    " LEFT JOIN RECTAB RT ON RT.CODRE = RD.CODRE"
    " CROSS JOIN CADCLI CL");

// The payer's document without punctuation (the municipality's own when the receipt names no
// supplier document) and its type: 3 for a company or no document, 2 for a person.
const QString documentoDoPagador = QStringLiteral(
    "CASE WHEN COALESCE(F.INSMF, '') = '' OR F.CODTIP = 1 THEN 3 WHEN F.CODTIP = 2 THEN 2 END AS TIPODOC,"
    " REPLACE(REPLACE(REPLACE(CASE WHEN COALESCE(F.INSMF, '') = '' THEN CL.CGC ELSE F.INSMF END,"
    " '.', ''), '-', ''), '/', '') AS DOC");

// Revenue of the origin of the line's code: the line's own code when the origin is a synthetic
// code, otherwise the origin (the line's code when it has none).
const QString receitaDeOrigem = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM RECTAB RS WHERE RS.CODRE = RT.CODRE_ORIGEM AND RS.TIPO = 'S')"
    " THEN RD.CODRE ELSE COALESCE(RT.CODRE_ORIGEM, RD.CODRE) END");

QString colunasDiario(const QString &receita, const QString &valor)
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
               " CAST(%1 AS VARCHAR(30)) AS RECEITA,"
               " CASE WHEN REPLACE(%1, '.', '') SIMILAR TO '(1913|1931|1932)%' THEN 2 ELSE 1 END AS TIPOORIG,"
               " 1 AS TIPOARREC, %2, RC.DATAE AS DTLAN, %3 AS VALOR, RC.NUMREC AS RECEIT")
        .arg(receita, documentoDoPagador, valor);
}

// Receipts collected, and the deductions of the receipts whose deduction line is the entity's
// (revenue "9" followed by the deduction line's code from its second character, the value
// negated).
QString selecaoDiario()
{
    return colunasDiario(receitaDeOrigem, QStringLiteral("RC.VALOR")) + receitasDoMes(QStringLiteral("FICHA"), pagadorEReceita)
        + QStringLiteral(" AND RC.VALOR > 0")
        + QStringLiteral("\nUNION ALL\n")
        + colunasDiario(QStringLiteral("'9' || SUBSTRING(RD.CODRE FROM 2)"), QStringLiteral("-RC.VALOR"))
        + receitasDoMes(QStringLiteral("FICHADEDUZ"), pagadorEReceita);
}

// Receipts annulled, each pointing to the diary row of the receipt it annuls.
QString selecaoEstorno()
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
               " A.CODIGO AS CODORIG, RC.DATAE AS DTLAN, -RC.VALOR AS VALOR, SUBSTRING(RC.HISTO FROM 1 FOR 250) AS MOTIVO,"
               " RC.NUMREC AS RECEIT, RC.NLANC_ANULA AS RECEIT_ORIG")
        + receitasDoMes(QStringLiteral("FICHA"),
                        QStringLiteral(" INNER JOIN PR_DIARIOARRECADACAO A ON A.IDPESSOA = E.CODAUDESP AND A.ANO = :ANO"
                                       " AND A.RECEIT = RC.NLANC_ANULA AND A.VALOR > 0"))
        + QStringLiteral(" AND RC.VALOR < 0");
}

} // namespace

std::vector<DefinicaoTabela> definicoesArrecadacao()
{
    return {
        membroDoMesEmDiante("ATUALIZA_DIARIOARRECADACAO", "Diário Arrecadacao.", "DIARIOARRECADACAO",
                            "DiarioArrecadacao", "PR_DIARIOARRECADACAO", selecaoDiario(), "DTLAN;RECEIT;VALOR"),
        membroDoMesEmDiante("ATUALIZA_ESTORNODIARIOARRECADACAO", "Estorno de Receita do Diário de Arrecadação ",
                            "ESTORNODIARIOARRECADACAO", "EstornoDiarioArrecadacao", "PR_ESTORNODIARIOARRECADACAO",
                            selecaoEstorno(), "DTLAN;RECEIT"),
    };
}
