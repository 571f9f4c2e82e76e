// The bank side of the cash book: the compensation of the month's movements, the pending items
// of the bank reconciliation, and the documents behind each bank movement of the month.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/tesouraria/ComumTesouraria.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace tesouraria;

namespace {

// ---------------------------------------------------------------- compensation

// The entity's cash book entries (O) on bank accounts (C), opening balances left out, with the
// date column `colunaData` in the month.
QString entradasDoMes(const ValoresExecucao &v, const QString &colunaData, const QString &juncoes)
{
    // Every query of this file goes through here. The joins reach the entity through the account's
    // TABEMPRESA row for entidadeDaExecucao, and naoCaixa on C drops cash accounts. The name test
    // is case-blind, and COALESCE keeps an entry with no name. `juncoes` lands before WHERE, so
    // each caller ends its joins with a line break; the month is taken on `colunaData`.
    return QStringLiteral("FROM ORDCAI O\r\nINNER JOIN DESCON C ON C.CONTA = O.CONTA\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v) + naoCaixa(QStringLiteral("C"))
        + QStringLiteral(" AND UPPER(COALESCE(O.NOME, '')) <> 'SALDO DE BALANCO'") + dataNoMes(v, colunaData);
}

// Whether the entry pays a commitment of a deposit allocation ('2188'), through its cheque order
// and payment order.
const QString pagaDeposito = QStringLiteral(
    "EXISTS (SELECT 1 FROM CHEQORD Q INNER JOIN SUBORD S ON S.ORDPG = Q.ORDPG "
    "INNER JOIN DESPES E ON E.PKEMP = S.PKEMP INNER JOIN DESDIS F ON F.FICHA = E.FICHA "
    "WHERE Q.CHEQORD = O.CHEQORD AND F.BALCO_TCE LIKE '2188%')");

// COALESCE keeps an entry with no cheque number; a 'DESCON' anywhere in the number drops the
// entry.
const QString semDescontos = QStringLiteral(" AND COALESCE(O.CHEQN, '') NOT LIKE '%DESCON%'");

// One selection of the compensations: `seq` the compensation number, `codigo` the bank
// movement's number, `valor` the amount.
QString compensacoes(const ValoresExecucao &v, const QString &seq, const QString &codigo, const QString &valor,
                     const QString &juncoes, const QString &condicoes)
{
    // The four columns come in the order SEQ, DTCONCILIA, SEQ_CAIXABANCO, VALOR, which the ORDER
    // BY 3, 1, 2 of sqlCompensacao counts on. The month is the reconciliation's, and `condicoes`
    // follow the month clause.
    return QStringLiteral("SELECT DISTINCT ") + seq + QStringLiteral(" AS SEQ, O.DTCONCILIA, ") + codigo
        + QStringLiteral(" AS SEQ_CAIXABANCO, ") + valor + QStringLiteral(" AS VALOR\r\n")
        + entradasDoMes(v, QStringLiteral("O.DTCONCILIA"), juncoes) + condicoes;
}

QString sqlCompensacao(const ValoresExecucao &v)
{
    // The reconciliation's month is the compensation number in the last three selections.
    const QString mes = QStringLiteral("EXTRACT(MONTH FROM O.DTCONCILIA)");
    const QString valorEntrada = QStringLiteral("CASE WHEN O.DEBIT <> 0 THEN O.DEBIT ELSE O.CREDI END");
    const QString valorMovimento = QStringLiteral("ABS(CASE WHEN M.DEBIT <> 0 THEN M.DEBIT ELSE M.CREDI END)");
    const QString movimento = QStringLiteral("INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG AND M.IDPESSOA = ")
                              + sqlTexto(v.IDPESSOA) + QStringLiteral("\r\n");
    // A reversal entry reaches the bank movement it reverses: R is found by the entry's REG, and M
    // by R's ORDCAIREG_ORIG. SEQ_CAIXABANCO is therefore the original movement's code.
    const QString estorno =
        QStringLiteral("INNER JOIN PR_MOVIMENTODIARIOBANCOEST R ON R.ORDCAIREG = O.REG AND R.IDPESSOA = ") + sqlTexto(v.IDPESSOA)
        + QStringLiteral("\r\nINNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = R.ORDCAIREG_ORIG AND M.IDPESSOA = R.IDPESSOA\r\n");
    // Joins four selections with UNION ALL. Reversals take the number one past the month, so a
    // reversal reconciled in March goes as 4, and the entry's value keeps its sign. Plain
    // movements have no discount flag, pay no deposit and send their value without sign. Discounts
    // of operation 17 that pay a deposit allocation send the entry's value without sign. Other
    // discounts whose cheque holds 'DESCON' send the movement's own value without sign, with no
    // deposit test. Rows go by movement code, then number, then date.
    return compensacoes(v, QStringLiteral("COALESCE(") + mes + QStringLiteral(", 0) + 1"), QStringLiteral("M.CODIGO"),
                        valorEntrada, estorno, semDescontos + QStringLiteral(" AND NOT ") + pagaDeposito)
        + QStringLiteral("\r\nUNION ALL\r\n")
        + compensacoes(v, mes, QStringLiteral("M.CODIGO"), QStringLiteral("ABS(") + valorEntrada + QStringLiteral(")"),
                       movimento,
                       QStringLiteral(" AND COALESCE(M.DESCONTO, 'N') <> 'S'") + semDescontos + QStringLiteral(" AND NOT ")
                           + pagaDeposito)
        + QStringLiteral("\r\nUNION ALL\r\n")
        + compensacoes(v, mes, QStringLiteral("M.CODIGO"), QStringLiteral("ABS(") + valorEntrada + QStringLiteral(")"),
                       movimento,
                       QStringLiteral(" AND M.DESCONTO = 'S' AND TRIM(M.TIPOOPER) = '17'") + semDescontos
                           + QStringLiteral(" AND ") + pagaDeposito)
        + QStringLiteral("\r\nUNION ALL\r\n")
        + compensacoes(v, mes, QStringLiteral("M.CODIGO"), valorMovimento, movimento,
                       QStringLiteral(" AND M.DESCONTO = 'S' AND TRIM(COALESCE(M.TIPOOPER, '')) <> '17'"
                                      " AND COALESCE(O.CHEQN, '') LIKE '%DESCON%'"))
        + QStringLiteral("\r\nORDER BY 3, 1, 2");
}

// ---------------------------------------------------------------- documents of the movements

// The columns every selection gives, in this order, cast alike so that the union holds.
QString documento(const QString &lanc, const QString &origemDestino, const QString &cheqn, const QString &tipoDoc,
                  const QString &contaTransf = QStringLiteral("NULL"), const QString &contabilTransf = QStringLiteral("NULL"),
                  const QString &credor = QStringLiteral("CAST(NULL AS VARCHAR(10)) AS SEQ_BANCOCREDOR, "
                                                         "CAST(NULL AS VARCHAR(18)) AS CNPJCREDOR, "
                                                         "CAST(NULL AS VARCHAR(1)) AS TIPODOC"))
{
    // Gives fifteen columns: CONTA, SEQ, CONTACONTABIL, LANC, IDORIGEMDESTINO, NOME, CHEQN,
    // TIPODOCFINAN, CONTATRANSF, CONTABILTRANSF, DTLAN, the three of `credor`, and TIPO_OPER. The
    // default `credor` gives the creditor columns as typed nulls. A caller that replaces it must
    // give SEQ_BANCOCREDOR, CNPJCREDOR and TIPODOC with the same types, as credorDoPagamento does.
    // The text ends with a line break, so each branch's FROM can follow directly.
    return QStringLiteral("SELECT DISTINCT O.CONTA, M.CODIGO AS SEQ, M.BALCO_TCE AS CONTACONTABIL, CAST(") + lanc
        + QStringLiteral(" AS VARCHAR(20)) AS LANC,\r\nCAST(") + origemDestino
        + QStringLiteral(" AS VARCHAR(10)) AS IDORIGEMDESTINO, O.NOME, CAST(") + cheqn
        + QStringLiteral(" AS VARCHAR(30)) AS CHEQN, CAST(") + tipoDoc + QStringLiteral(" AS INTEGER) AS TIPODOCFINAN,\r\nCAST(")
        + contaTransf + QStringLiteral(" AS VARCHAR(20)) AS CONTATRANSF, CAST(") + contabilTransf
        + QStringLiteral(" AS VARCHAR(20)) AS CONTABILTRANSF, CAST(O.DTLAN AS DATE) AS DTLAN,\r\n") + credor
        + QStringLiteral(", M.TIPOOPER AS TIPO_OPER\r\n");
}

// The register's value when set, else the origin's.
QString doRegistro(const QString &coluna, const QString &origem)
{
    // NULLIF with TRIM turns a blank value into null, so a register cheque of spaces falls back to
    // the origin's: an O.CHEQN of '   ' gives X.CHEQN.
    return QStringLiteral("COALESCE(NULLIF(TRIM(O.%1), ''), %2)").arg(coluna, origem);
}

// Only a null type falls back to the origin's; any number on the register, zero included, stays.
QString doRegistroNumero(const QString &origem)
{
    return QStringLiteral("COALESCE(O.TIPODOCFINAN, %1)").arg(origem);
}

// The month's entries (O) with their bank movement (M).
QString movimentosDoMesComEntrada(const ValoresExecucao &v, const QString &juncoes)
{
    // The month is taken on the entry's DTLAN, not on DTCONCILIA as in the compensation. The INNER
    // JOIN drops entries that have no bank movement of the run's entity.
    return entradasDoMes(v, QStringLiteral("O.DTLAN"),
                         QStringLiteral("INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = O.REG AND M.IDPESSOA = ")
                             + sqlTexto(v.IDPESSOA) + QStringLiteral("\r\n") + juncoes);
}

QString transferenciasEntreContas(const ValoresExecucao &v)
{
    // A destination outside DESCON leaves D.BALCO null, so the LIKE is not true and CONTATRANSF
    // takes the first 12 characters of CONTADESTINO; only a cash destination gives ''.
    // CONTABILTRANSF is the destination's court account, which is null in that case.
    return documento(QStringLiteral("O.NTRANSF"), QStringLiteral("''"), doRegistro(QStringLiteral("CHEQN"), QStringLiteral("X.CHEQN")),
                     doRegistroNumero(QStringLiteral("X.TIPODOCFINAN")),
                     QStringLiteral("CASE WHEN D.BALCO LIKE '3111%' THEN '' ELSE SUBSTRING(X.CONTADESTINO FROM 1 FOR 12) END"),
                     QStringLiteral("D.BALCO_TCE"))
        + movimentosDoMesComEntrada(v, QStringLiteral("INNER JOIN TRANSFERENCIA X ON X.NTRANSF = O.NTRANSF\r\n"
                                                      "LEFT JOIN DESCON D ON D.CONTA = X.CONTADESTINO\r\n"));
}

QString transferenciasRecebidas(const ValoresExecucao &v)
{
    // Covers transfers received from another entity: LANC is the transfer's code, and the origin
    // is the sending entity's CODAUDESP, null when that entity has no TABEMPRESA row.
    return documento(QStringLiteral("X.CODIGO"), QStringLiteral("TX.CODAUDESP"),
                     doRegistro(QStringLiteral("CHEQN"), QStringLiteral("X.CHEQUE")),
                     doRegistroNumero(QStringLiteral("X.TIPODOCFINAN")))
        + movimentosDoMesComEntrada(v, QStringLiteral("INNER JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE\r\n"
                                                      "INNER JOIN TRANSFENTIDADE X ON X.CODIGO = R.TRANSFENTIDADE\r\n"
                                                      "LEFT JOIN TABEMPRESA TX ON TX.EMPRESA = X.ENTIDADEORIGEM\r\n"));
}

// Follows the chain from cheque order to payment order to commitment. A payment order with several
// commitments gives one row per commitment before the DISTINCT of documento folds the equal ones.
const QString chequeOrdemEmpenho = QStringLiteral("INNER JOIN CHEQORD Q ON Q.CHEQORD = O.CHEQORD\r\n"
                                                  "INNER JOIN SUBORD S ON S.ORDPG = Q.ORDPG\r\n"
                                                  "INNER JOIN DESPES E ON E.PKEMP = S.PKEMP\r\n");

QString transferenciasPagas(const ValoresExecucao &v)
{
    // Covers transfers paid to another entity: the destination entity's CODAUDESP is the
    // origin-destination, and the commitment's transfer number is LANC.
    return documento(QStringLiteral("E.TRANSFENTIDADE"), QStringLiteral("TX.CODAUDESP"),
                     doRegistro(QStringLiteral("CHEQN"), QStringLiteral("Q.CHEQN")),
                     doRegistroNumero(QStringLiteral("X.TIPODOCFINAN")))
        + movimentosDoMesComEntrada(v, chequeOrdemEmpenho
                                           + QStringLiteral("INNER JOIN TRANSFENTIDADE X ON X.CODIGO = E.TRANSFENTIDADE\r\n"
                                                            "LEFT JOIN TABEMPRESA TX ON TX.EMPRESA = X.ENTIDADEDESTINO\r\n"));
}

QString receitas(const ValoresExecucao &v)
{
    // CHEQN is 'DESCONTO' for revenue tied to a commitment; otherwise it is the cheque or, when
    // the cheque is blank, the launch number. Revenue from a transfer is left to
    // transferenciasRecebidas, and discount revenue of a deposit allocation ('2188') is dropped.
    return documento(QStringLiteral("E.NLANC"), QStringLiteral("''"),
                     QStringLiteral("CASE WHEN E.PKEMP IS NOT NULL THEN 'DESCONTO' "
                                    "ELSE COALESCE(NULLIF(TRIM(E.CHEQUE), ''), CAST(E.NLANC AS VARCHAR(20))) END"),
                     doRegistroNumero(QStringLiteral("E.TIPODOCFINAN")))
        + movimentosDoMesComEntrada(v, QStringLiteral("INNER JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE\r\n"
                                                      "INNER JOIN RECEIT E ON E.ORDCRE = R.ORDCRE\r\n"
                                                      "INNER JOIN RECDIS F ON F.FICHA = E.FICHA\r\n"))
        + QStringLiteral(" AND R.TRANSFENTIDADE IS NULL AND NOT (E.PKEMP IS NOT NULL AND COALESCE(F.BALCO_TCE, '') LIKE '2188%')");
}

// A payment whose register entry is the discounts' ('DESCON') takes the document type of the
// first real cheque of its payment order.
const QString tipoDocPagamento = QStringLiteral(
    "CASE WHEN COALESCE(O.CHEQN, '') <> 'DESCON' THEN COALESCE(O.TIPODOCFINAN, Q.TIPODOCFINAN) "
    "ELSE (SELECT FIRST 1 Q2.TIPODOCFINAN FROM CHEQORD Q2 WHERE Q2.ORDPG = Q.ORDPG "
    "AND COALESCE(Q2.CHEQN, '') <> 'DESCON' ORDER BY Q2.CHEQORD) END");

QString credorDoPagamento()
{
    // SEQ_BANCOCREDOR is the creditor bank record that matches the cheque's bank, agency and
    // account, and is null without one. CNPJCREDOR is the creditor's INSMF without punctuation, or
    // '' when there is none. CODTIP 1 gives TIPODOC '3', 2 gives '2', and any other value gives
    // ''.
    return QStringLiteral("CAST((SELECT FIRST 1 B.SEQ_ORDCRO FROM DESFOR_BANCO B WHERE B.CODIF = E.CODIF "
                          "AND B.BANCO = Q.DESFOR_BANCO AND B.AGENCIA = Q.DESFOR_AGENCIA AND B.CONTA = Q.DESFOR_CONTA) "
                          "AS VARCHAR(10)) AS SEQ_BANCOCREDOR,\r\nCAST(COALESCE(")
        + semPontuacao(QStringLiteral("W.INSMF"))
        + QStringLiteral(", '') AS VARCHAR(18)) AS CNPJCREDOR, "
                         "CAST(CASE W.CODTIP WHEN 1 THEN '3' WHEN 2 THEN '2' ELSE '' END AS VARCHAR(1)) AS TIPODOC");
}

QString pagamentos(const ValoresExecucao &v)
{
    // Commitments of a transfer go to transferenciasPagas only, since that branch needs
    // E.TRANSFENTIDADE set and this one needs it null.
    return documento(QStringLiteral("Q.ORDPG"), QStringLiteral("''"), doRegistro(QStringLiteral("CHEQN"), QStringLiteral("Q.CHEQN")),
                     tipoDocPagamento, QStringLiteral("NULL"), QStringLiteral("NULL"), credorDoPagamento())
        + movimentosDoMesComEntrada(v, chequeOrdemEmpenho
                                           + QStringLiteral("INNER JOIN DESDIS F ON F.FICHA = E.FICHA\r\n"
                                                            "LEFT JOIN DESFOR W ON W.CODIF = E.CODIF\r\n"))
        + QStringLiteral(" AND E.TRANSFENTIDADE IS NULL");
}

QString sqlRegularizacao(const ValoresExecucao &v)
{
    const QString uniao = QStringLiteral("\r\nUNION ALL\r\n");
    // Joins five selections in one UNION ALL, with no ORDER BY of their own; each selection must
    // keep the column list of documento.
    return transferenciasEntreContas(v) + uniao
        + transferenciasRecebidas(v) + uniao + transferenciasPagas(v) + uniao + receitas(v) + uniao + pagamentos(v);
}

} // namespace

void CompensacaoMovimento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // SEQ is the compensation number, of width 4; the run's year goes through comoLido between the
    // bank movement and that number.
    escreverLayout(g, {
        .nome = "CompensacaoMovimento", .assunto = assunto,
        .montarSql = sqlCompensacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_CAIXABANCO", "S", 15),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campo("SEQ", "S", 4),
            campo("DTCONCILIA", "DTRACO", 10),
            campo("VALOR", "V", 16),
        },
    });
}

void ConciliacaoBancaria2014(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Written under the name ConciliacaoBancaria, from VARQUEL_CONCILIACAO, whose year column is
    // EXERC. A SEQ of '12,00' gives '12', and a value without a comma stays as it is. The optional
    // fields built with seInformado go empty for a blank or "0".
    escreverLayout(g, {
        .nome = "ConciliacaoBancaria", .assunto = assunto,
        .sql = movimentosDoMes(v, QStringLiteral("VARQUEL_CONCILIACAO"), QStringLiteral("EXERC")),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            // The number as a whole number, whatever the column's scale.
            calculado({QStringLiteral("SEQ")}, [](const EntradasCampo &e) { return e[0].section(QLatin1Char(','), 0, 0); },
                      "S", 9),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campoIdentificadorConta("CONTA", v),
            campo("MES", "N", 2),
            campoComoLido("TIPO"),
            campo("DATAOPERACAO", "DTRACO", 10),
            seInformado("TIPODOCFINAN", "S", 2),
            seInformado("CHEQN", "S", 15),
            seInformado("SEQ_CONTABANC", "S", 15),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campo("VALOR", "V", 16),
            campo("DESCRICAO", "S", 100),
        },
        .indice = QStringLiteral("SEQ"),
        .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::Conciliacao_MSG(c); },
    });
}

void RegularizacaoMovimentoDiarioContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // SEQ goes twice, as widths 9 and 10, each followed by the run's year, and DTLAN also goes
    // twice. CONTATRANSF becomes the court's account identifier of width 7, and the year after
    // CONTABILTRANSF goes only when that column is set.
    escreverLayout(g, {
        .nome = "RegularizacaoMovimentoDiarioContaBancaria", .assunto = assunto,
        .montarSql = sqlRegularizacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            valorFixo(v.Mexer, "N", 4),
            campo("SEQ", "N", 10),
            valorFixo(v.Mexer, "N", 4),
            campo("TIPODOCFINAN", "N", 2),
            campo("CHEQN", "S", 20),
            campo("DTLAN", "DTRACO", 10),
            campo("IDORIGEMDESTINO", "S", 7),
            campoIdentificadorConta("CONTATRANSF", v, 7),
            camposContaTexto("CONTABILTRANSF"),
            valorSeInformado("CONTABILTRANSF", v.Mexer, "N", 4),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campo("SEQ_BANCOCREDOR", "S", 9),
            campo("DTLAN", "DTRACO", 10),
        },
        .indice = QStringLiteral("SEQ"),
        .verificacaoRegistro = [&v](ClientDataSet &c) {
            // The lambda keeps a reference to g.valores and reads TIPO_IDPESSOA when each row is
            // checked.
            return TMSG::RegularizacaoMovimentoDiarioContaBancaria_MSG(c, v.TIPO_IDPESSOA);
        },
    });
}
