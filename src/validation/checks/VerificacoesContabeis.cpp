/*
 * Runs the monthly accounting checks. Each public function shows a wait window and turns its texts
 * into ArgumentosVerificacao. It then either hands rule numbers to conferirRegras or walks its own
 * query on DM().CdsAux3 and logs the mismatches. The fiscal-document check fills the common
 * placeholders with preencher and then {SINAL} itself, so one template serves both liquidations
 * and reversals. The agreement check scans every row but logs at most once.
 */
#include "validation/checks/VerificacoesContabeis.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/CruzamentoDiario.h"

namespace {

using namespace TMSG;

// Per liquidation (or reversal) of the month in the commitment cycle: its value and the sum of
// its fiscal documents (invoices, and other documents than kind 1), or its own value when it
// has none. {SINAL} picks liquidations ("> 0") or reversals ("< 0").
const QString sqlDocumentosFiscais = QStringLiteral(
    "SELECT E.NEMPG, E.TPEM, V.NUMSUB, CAST(V.VADEM AS NUMERIC(14,2)) AS VALOR,\r\n"
    "CAST(CASE WHEN EXISTS (SELECT 1 FROM NOTA N WHERE N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB)\r\n"
    "            OR EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL F WHERE F.PKEMP = V.PKEMP AND F.NUMSUB = V.NUMSUB AND F.TIPODOC <> 1)\r\n"
    "     THEN COALESCE((SELECT SUM(N.VALOR) FROM NOTA N WHERE N.PKEMP = V.PKEMP AND N.NUMSUB = V.NUMSUB), 0)\r\n"
    "        + COALESCE((SELECT SUM(F.VALORDOC) FROM VIEWLIQ_DOCFISCAL F WHERE F.PKEMP = V.PKEMP AND F.NUMSUB = V.NUMSUB AND F.TIPODOC <> 1), 0)\r\n"
    "     ELSE V.VADEM END AS NUMERIC(14,2)) AS DOCUMENTOS\r\n"
    "FROM VIEWLIQ V\r\n"
    "INNER JOIN DESPES E ON E.PKEMP = V.PKEMP\r\n"
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA\r\n"
    "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n"
    "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
    "AND V.VADEM {SINAL} 0\r\n"
    "AND (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%'))\r\n"
    "AND EXTRACT(MONTH FROM V.DATAE) = {MES} AND EXTRACT(YEAR FROM V.DATAE) = {ANO}\r\n"
    "ORDER BY V.DATAE, E.NEMPG, V.NUMSUB");

QString descricaoDocumentos(bool estorno, qint64 documentos, qint64 valor)
{
    // Reversals carry rule 5182 and a carriage return before the second amount; liquidations carry
    // 5181 on one line. Both show documents first, then the liquidation value.
    if (estorno)
        return QStringLiteral("REGRA 5182: A soma dos documentos fiscais do Estorno da Liquidação com o valor ")
               + mascaraValor(documentos) + QStringLiteral("\r")
               + QStringLiteral(" é diferente do Estorno da liquidação com o valor ") + mascaraValor(valor)
               + QStringLiteral(".");
    return QStringLiteral("REGRA 5181: A soma dos documentos fiscais da Liquidação com o valor ")
           + mascaraValor(documentos) + QStringLiteral(" é diferente da liquidação com o valor ") + mascaraValor(valor)
           + QStringLiteral(".");
}

QString resolverDocumentos(const ClientDataSet &cds)
{
    // Reads NEMPG, TPEM and NUMSUB from the current row, so cds must sit on the offending row.
    return QStringLiteral(" Verifique os documentos fiscais da liquidação do módulo Contas.\rMÓDULO CONTAS - LIQUIDAÇÕES \r"
                          " (EMPENHO Nº: ")
           + cds.campo(QStringLiteral("NEMPG")).comoTexto() + QStringLiteral(" TIPO: '")
           + cds.campo(QStringLiteral("TPEM")).comoTexto() + QStringLiteral("' ") + QStringLiteral(" LIQUIDAÇÃO Nº: ")
           + cds.campo(QStringLiteral("NUMSUB")).comoTexto() + QStringLiteral(")");
}

// Rules 5181 (liquidations) and 5182 (reversals): one entry per row whose documents differ.
bool conferirDocumentosFiscais(const ArgumentosVerificacao &args, bool estorno)
{
    QString sql = preencher(sqlDocumentosFiscais, args);
    // Replaced after preencher, which knows only {ENTIDADE}, {MES} and {ANO}. The template tests
    // `V.VADEM {SINAL} 0`, so a zero-valued row appears in neither run.
    sql.replace(QStringLiteral("{SINAL}"), estorno ? QStringLiteral("<") : QStringLiteral(">"));
    bool registrou = false;
    percorrer(DM().CdsAux3, sql, [&](const ClientDataSet &cds, int linha) {
        const qint64 valor = centavos(cds.campo(QStringLiteral("VALOR")).comoDecimal());
        const qint64 documentos = centavos(cds.campo(QStringLiteral("DOCUMENTOS")).comoDecimal());
        // A liquidation without fiscal documents gets DOCUMENTOS equal to its own VADEM from the
        // query's ELSE branch, so it never logs here.
        if (valor == documentos)
            return;
        Log(QStringLiteral("Empenho"), descricaoDocumentos(estorno, documentos, valor), resolverDocumentos(cds), linha);
        registrou = true;
    });
    return registrou;
}

// The agreements of the month, with what numbers them.
const QString sqlConveniosDoMes = QStringLiteral(
    "SELECT A.CONVENIO, A.SEQ_ORDCRO, A.PR_CODSIT\r\n"
    "FROM CADCONV A\r\n"
    "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
    "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
    "AND EXTRACT(MONTH FROM A.DATA) = {MES} AND EXTRACT(YEAR FROM A.DATA) = {ANO}\r\n"
    "ORDER BY A.CONVENIO");

bool semSequencia(const ClientDataSet &cds)
{
    // Only a row with SEQ_ORDCRO null and PR_CODSIT blank after trimming counts; either one
    // present is enough.
    return cds.campo(QStringLiteral("SEQ_ORDCRO")).nulo()
           && cds.campo(QStringLiteral("PR_CODSIT")).comoTexto().trimmed().isEmpty();
}

} // namespace

namespace TMSG {

bool Empenho_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("Empenho"));
    // conferirRegras gets the rule number and the checked arguments, and its answer is returned
    // unchanged.
    return conferirRegras({5174}, argumentosVerificacao(entidade, mes, ano));
}

bool Liquidacao_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("Liquidacao"));
    const ArgumentosVerificacao args = argumentosVerificacao(entidade, mes, ano);
    // The rule totals run first into a variable so the fiscal-document check below always runs
    // too. Writing `conferirRegras(...) || conferirDocumentosFiscais(...)` would skip that check
    // once the totals had logged.
    const bool totais = conferirRegras({5179, 5180}, args);
    return conferirDocumentosFiscais(args, false) || totais;
}

bool EstornoLiquidacao_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("EstornoLiquidacao"));
    // Only the fiscal-document comparison, with estorno true; no rule totals run here.
    return conferirDocumentosFiscais(argumentosVerificacao(entidade, mes, ano), true);
}

bool Pagamento_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("Pagamento"));
    return conferirRegras({5197, 5198}, argumentosVerificacao(entidade, mes, ano));
}

bool MovimentoContabilMensal_INCONS(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("MovimentoContabilMensal"));
    return conferirRegras({5107, 5108}, argumentosVerificacao(entidade, mes, ano));
}

bool Convenio_INCONS(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("Convenio"));
    const ArgumentosVerificacao args = argumentosVerificacao(entidade, mes, ano);
    int linhaSemSequencia = 0;
    percorrer(DM().CdsAux3, preencher(sqlConveniosDoMes, args), [&](const ClientDataSet &cds, int linha) {
        // Keeps the record number of the first offending row; later rows are still scanned but
        // change nothing. Zero can mean "none found" because record numbers start at 1.
        if (linhaSemSequencia == 0 && semSequencia(cds))
            linhaSemSequencia = linha;
    });
    if (linhaSemSequencia == 0)
        return false;
    // Zero-pads the month to two digits, e.g. 3 becomes "03".
    const QString mesTexto = QStringLiteral("%1").arg(args.mes, 2, 10, QLatin1Char('0'));
    // One entry for the whole month, pointing at the first agreement without a sequence.
    Log(QStringLiteral("Convenio"), QStringLiteral("Atualização de código sequencial para o arquivo não foi realizado. "),
        QStringLiteral("Execute o procedimento de atualização de sequência de códigos para o mês ") + mesTexto
            + QStringLiteral(".") + QStringLiteral("\r") + QStringLiteral("MÓDULO Varquel - ATU. SEQUÊNCIAS - CONVÊNIOS"),
        linhaSemSequencia);
    return true;
}

} // namespace TMSG
