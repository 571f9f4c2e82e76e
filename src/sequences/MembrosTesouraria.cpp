#include "sequences/MembrosTesouraria.h"

#include <QStringList>

// The number of the cash daily row (when `caixa` holds) or else the bank daily row of the
// cash-book entry `lancamento`, 0 when it has none.
QString numeroDiario(const QString &lancamento, const QString &caixa)
{
    return QStringLiteral(
               "COALESCE(CASE WHEN %2 THEN"
               " (SELECT FIRST 1 MC.CODIGO FROM PR_MOVIMENTODIARIOCAIXA MC WHERE MC.IDPESSOA = E.CODAUDESP"
               " AND MC.ANO = :ANO AND MC.ORDCAIREG = %1 ORDER BY MC.CODIGO)"
               " ELSE (SELECT FIRST 1 MB.CODIGO FROM PR_MOVIMENTODIARIOBANCO MB WHERE MB.IDPESSOA = E.CODAUDESP"
               " AND MB.ANO = :ANO AND MB.ORDCAIREG = %1 ORDER BY MB.CODIGO) END, 0)")
        .arg(lancamento, caixa);
}

Precondicao movimentoBancarioDoMes(const QString &mensagem, bool abandonaExecucao)
{
    return {.consulta = QStringLiteral("SELECT FIRST 1 1 FROM PR_MOVIMENTODIARIOBANCO WHERE IDPESSOA = :IDPESSOA"
                                       " AND ANO = :ANO AND MES = :MES"),
            .mensagem = mensagem,
            .abandonaExecucao = abandonaExecucao};
}

namespace {

// ---------------------------------------------------------------- pieces of the selections

// The month's cash-book entries of the entity's accounts; the kind of account (cash: BALCO
// beginning '3111'; bank: every other) and the opening balances ("SALDO DE BALANCO") are
// conditions of their own.
const QString lancamentosDoMes = QStringLiteral(
    " FROM ORDCAI O"
    " INNER JOIN DESCON K ON K.CONTA = O.CONTA"
    " INNER JOIN TABEMPRESA E ON E.EMPRESA = K.EMPRESA");
const QString doMes = QStringLiteral(" WHERE E.CODAUDESP = :IDPESSOA AND O.DTLAN >= :INICIO AND O.DTLAN < :FIM");
const QString semSaldoDeBalanco = QStringLiteral(" AND UPPER(COALESCE(O.NOME, '')) <> 'SALDO DE BALANCO'");
const QString contaBancaria = QStringLiteral(" AND COALESCE(K.BALCO, '') NOT LIKE '3111%'");
const QString contaCaixa = QStringLiteral(" AND K.BALCO LIKE '3111%'");

// A cheque's commitment: the first sub-commitment of the payment order it pays (an entry is one
// movement, numbered once, whatever the number of commitments its order pays).
const QString chequeDoEmpenho = QStringLiteral(
    " INNER JOIN CHEQORD C ON C.CHEQORD = O.CHEQORD"
    " INNER JOIN SUBORD S ON S.ORDPG = C.ORDPG AND NOT EXISTS (SELECT 1 FROM SUBORD S2 WHERE S2.ORDPG = S.ORDPG"
    "   AND (S2.PKEMP < S.PKEMP OR (S2.PKEMP = S.PKEMP AND S2.NUMSUB < S.NUMSUB)))"
    " INNER JOIN DESPES D ON D.PKEMP = S.PKEMP"
    " INNER JOIN DESDIS B ON B.FICHA = D.FICHA");

// A receipt order's revenue line: the line of its first receipt.
const QString receitaDaOrdem = QStringLiteral(
    " INNER JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE"
    " INNER JOIN RECEIT RC ON RC.ORDCRE = R.ORDCRE"
    "   AND NOT EXISTS (SELECT 1 FROM RECEIT RC2 WHERE RC2.ORDCRE = RC.ORDCRE AND RC2.NUMREC < RC.NUMREC)"
    " INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA");

const QString transferenciaEntreContas = QStringLiteral(
    " INNER JOIN TRANSFERENCIA T ON T.NTRANSF = O.NTRANSF"
    " INNER JOIN DESCON KO ON KO.CONTA = T.CONTAORIGEM"
    " INNER JOIN DESCON KD ON KD.CONTA = T.CONTADESTINO");

// A line of financial assets: court account beginning '1' but not '111' or '114', marked
// financial in the court's chart.
QString ativoFinanceiro(const QString &linha)
{
    return QStringLiteral(
               "(%1.BALCO_TCE LIKE '1%' AND %1.BALCO_TCE NOT LIKE '111%' AND %1.BALCO_TCE NOT LIKE '114%'"
               " AND EXISTS (SELECT 1 FROM CONPLA_TCE P WHERE P.BALCO = %1.BALCO_TCE"
               " AND P.IDENTIFICADOR_SUP_FINAN = 'F'))")
        .arg(linha);
}

const QString codigoCheque = QStringLiteral("CASE WHEN %1 THEN '16' WHEN B.EXTRA = 'N' THEN '3'"
                                            " WHEN B.EXTRA = 'S' AND B.BALCO LIKE '3211%' THEN '6' ELSE '4' END")
                                 .arg(ativoFinanceiro(QStringLiteral("B")));
const QString codigoReceita = QStringLiteral("CASE WHEN %1 THEN '15' WHEN RD.EXTRA = 'N' THEN '1' ELSE '2' END")
                                  .arg(ativoFinanceiro(QStringLiteral("RD")));

// Amounts: on the payment side a negative debit moves to the credit, on the receipt side a
// negative credit moves to the debit; otherwise they are taken as they are.
const QString valoresComoEstao = QStringLiteral("O.DEBIT AS DEBIT, O.CREDI AS CREDI");
const QString valoresDePagamento = QStringLiteral(
    "CASE WHEN O.DEBIT < 0 THEN 0 ELSE O.DEBIT END AS DEBIT,"
    " CASE WHEN O.DEBIT < 0 THEN O.CREDI - O.DEBIT ELSE O.CREDI END AS CREDI");
const QString valoresDeRecebimento = QStringLiteral(
    "CASE WHEN O.CREDI < 0 THEN O.DEBIT - O.CREDI ELSE O.DEBIT END AS DEBIT,"
    " CASE WHEN O.CREDI < 0 THEN 0 ELSE O.CREDI END AS CREDI");

const QString chequeSemDesconto = QStringLiteral(" AND COALESCE(O.CHEQN, '') NOT LIKE '%DESCON%'");
const QString semTransferenciaEntidades = QStringLiteral(" AND D.TRANSFENTIDADE IS NULL");

// ---------------------------------------------------------------- the daily movements

// The cash counterparts: the other account of a transfer between accounts, the other entity of
// a transfer between entities and the default bank account of the receiving entity's supplier
// record, the creditor's bank account named on a cheque, and the document of a receipt.
const QString contrapartidaTransferencia = QStringLiteral(
    "COALESCE(O.TIPODOCFINAN, 0) AS TIPODOCFINAN, COALESCE(O.CHEQN, T.CHEQN) AS NUMDOC, '0' AS IDPESSOA_CONTRA,"
    " CASE WHEN T.CONTAORIGEM = O.CONTA THEN KD.BALCO_TCE ELSE KO.BALCO_TCE END AS BALCO_TCE_CONTRA,"
    " '0' AS CONTACREDOR");
const QString contaPadraoDoDestino = QStringLiteral(
    "COALESCE((SELECT FIRST 1 CAST(FB.SEQ_ORDCRO AS VARCHAR(20)) FROM TABEMPRESA ED"
    " INNER JOIN DESFOR F ON F.INSMF = ED.CGC"
    " INNER JOIN DESFOR_BANCO FB ON FB.CODIF = F.CODIF AND FB.PADRAO = 'S'"
    " WHERE ED.EMPRESA = TE.ENTIDADEDESTINO), '0') AS CONTACREDOR");
const QString documentoDaReceita = QStringLiteral(
    "CASE WHEN RC.PKEMP IS NOT NULL THEN 'DESCONTO' ELSE COALESCE(O.CHEQN, CAST(RC.NUMREC AS VARCHAR(20))) END AS NUMDOC");
// `outra` is the alias of the other side's account and `entidade` the column of the other entity.
QString contrapartidaEntidades(const QString &numdoc, const QString &outraConta, const QString &outraEntidade)
{
    return QStringLiteral("COALESCE(O.TIPODOCFINAN, 0) AS TIPODOCFINAN, %1,"
                          " COALESCE((SELECT ET.CODAUDESP FROM TABEMPRESA ET WHERE ET.EMPRESA = TE.%3), '0')"
                          " AS IDPESSOA_CONTRA,"
                          " (SELECT KT.BALCO_TCE FROM DESCON KT WHERE KT.CONTA = TE.%2) AS BALCO_TCE_CONTRA, %4")
        .arg(numdoc, outraConta, outraEntidade, contaPadraoDoDestino);
}
const QString contrapartidaReceita = QStringLiteral(
    "COALESCE(O.TIPODOCFINAN, 0) AS TIPODOCFINAN, %1, '0' AS IDPESSOA_CONTRA, '' AS BALCO_TCE_CONTRA,"
    " '0' AS CONTACREDOR").arg(documentoDaReceita);
const QString contrapartidaCheque = QStringLiteral(
    "COALESCE(O.TIPODOCFINAN, 0) AS TIPODOCFINAN, O.CHEQN AS NUMDOC, '0' AS IDPESSOA_CONTRA, '' AS BALCO_TCE_CONTRA,"
    " COALESCE((SELECT FIRST 1 CAST(FB.SEQ_ORDCRO AS VARCHAR(20)) FROM DESFOR_BANCO FB WHERE FB.CODIF = C.CODIF AND FB.BANCO = C.BANCO"
    " AND FB.AGENCIA = C.AGENCIA AND FB.CONTA = C.CONTA), '0') AS CONTACREDOR");
const QString contrapartidaDesconto = QStringLiteral(
    "2 AS TIPODOCFINAN, O.CHEQN AS NUMDOC, '0' AS IDPESSOA_CONTRA, '' AS BALCO_TCE_CONTRA, '0' AS CONTACREDOR");

// The transfer between entities a receipt order or a commitment is tied to.
const QString transferenciaDaOrdem = QStringLiteral(" INNER JOIN TRANSFENTIDADE TE ON TE.CODIGO = R.TRANSFENTIDADE");
const QString transferenciaDoEmpenho = QStringLiteral(" INNER JOIN TRANSFENTIDADE TE ON TE.CODIGO = D.TRANSFENTIDADE");

// Discount cheques ("DESCON" in the cheque): one row per entry and sub-commitment of its order,
// for the sum of the sub-commitment's discounts on revenue lines not on '2188'; a positive sum
// is a debit, a negative one a credit.
const QString somaDescontos = QStringLiteral(
    "(SELECT SUM(X.VALOR) FROM DESCSUB X INNER JOIN RECDIS XD ON XD.FICHA = X.FICHAREC"
    " WHERE X.PKEMP = S.PKEMP AND X.NUMSUB = S.NUMSUB AND X.COMP = 'S'"
    " AND COALESCE(XD.BALCO_TCE, '') NOT LIKE '2188%')");
const QString valoresDescontos = QStringLiteral(
    "CASE WHEN %1 > 0 THEN %1 ELSE 0 END AS DEBIT, CASE WHEN %1 < 0 THEN %1 ELSE 0 END AS CREDI").arg(somaDescontos);
const QString chequeDeCadaEmpenho = QStringLiteral(
    " INNER JOIN CHEQORD C ON C.CHEQORD = O.CHEQORD"
    " INNER JOIN SUBORD S ON S.ORDPG = C.ORDPG"
    " INNER JOIN DESPES D ON D.PKEMP = S.PKEMP"
    " INNER JOIN DESDIS B ON B.FICHA = D.FICHA");

// One part of the daily tables: its operation code in each (empty: the part has no rows in
// that table), amounts, the discount and retention marks in each, the commitment, the cash
// counterparts, and the joins and conditions that pick its entries.
struct ParteDiario {
    QString codigoBanco;
    QString codigoCaixa;
    QString valores;
    QString marcasBanco;
    QString marcasCaixa;
    QString empenho;
    QString contrapartida;
    QString origem;
    QString filtros;
    QString soBanco{};     // conditions of the bank table only
};

enum class Diario { Banco, Caixa };

const QString semEmpenho = QStringLiteral("0 AS PKEMP, 0 AS NUMSUB");
const QString empenhoDoCheque = QStringLiteral("S.PKEMP AS PKEMP, S.NUMSUB AS NUMSUB");
const QString semMarcas = QStringLiteral("'N' AS DESCONTO, 'N' AS CONSIGNA");
const QString desconto = QStringLiteral("'S' AS DESCONTO, 'N' AS CONSIGNA");
const QString consignacao = QStringLiteral("'S' AS DESCONTO, 'S' AS CONSIGNA");

const std::vector<ParteDiario> &partesDiario()
{
    static const std::vector<ParteDiario> partes{
        // Transfers between accounts: "19" when the cash account gives, "18" when it receives,
        // "5" between two bank accounts (not in the cash table).
        {QStringLiteral("CASE WHEN KO.BALCO LIKE '3111%' THEN '19' WHEN KD.BALCO LIKE '3111%' THEN '18' ELSE '5' END"),
         QStringLiteral("CASE WHEN KD.BALCO NOT LIKE '3111%' THEN '19' WHEN KO.BALCO NOT LIKE '3111%' THEN '18' END"),
         valoresComoEstao, semMarcas, semMarcas, semEmpenho, contrapartidaTransferencia, transferenciaEntreContas, {}},
        // Receipts and cheques tied to a transfer between entities.
        {QStringLiteral("'7'"), QStringLiteral("'7'"), valoresDeRecebimento, semMarcas, semMarcas, semEmpenho,
         contrapartidaEntidades(documentoDaReceita, QStringLiteral("CONTAORIGEM"), QStringLiteral("ENTIDADEORIGEM")),
         receitaDaOrdem + transferenciaDaOrdem, {}},
        {QStringLiteral("'7'"), QStringLiteral("'7'"), valoresDePagamento, semMarcas, semMarcas, empenhoDoCheque,
         contrapartidaEntidades(QStringLiteral("O.CHEQN AS NUMDOC"), QStringLiteral("CONTADESTINO"),
                                QStringLiteral("ENTIDADEDESTINO")),
         chequeDoEmpenho + transferenciaDoEmpenho, {}},
        // Revenue, except deposits ('2188') received with a commitment.
        {codigoReceita, codigoReceita, valoresDeRecebimento, semMarcas, semMarcas, semEmpenho, contrapartidaReceita,
         receitaDaOrdem,
         QStringLiteral(" AND R.TRANSFENTIDADE IS NULL"
                        " AND NOT (COALESCE(RD.BALCO_TCE, '') LIKE '2188%' AND RC.PKEMP IS NOT NULL)")},
        // Cheques paying commitments; the bank table takes payments only (reversals have a
        // table of their own).
        {codigoCheque, codigoCheque, valoresDePagamento, semMarcas, semMarcas, empenhoDoCheque, contrapartidaCheque,
         chequeDoEmpenho,
         semTransferenciaEntidades + chequeSemDesconto + QStringLiteral(" AND COALESCE(B.BALCO_TCE, '') NOT LIKE '2188%'"),
         QStringLiteral(" AND O.DEBIT > 0")},
        // Retentions passed on: cheques of extra-budgetary lines on '2188'.
        {QStringLiteral("'17'"), QStringLiteral("'17'"), valoresDePagamento, consignacao, semMarcas, empenhoDoCheque,
         contrapartidaCheque, chequeDoEmpenho,
         semTransferenciaEntidades + chequeSemDesconto + QStringLiteral(" AND B.EXTRA = 'S' AND B.BALCO_TCE LIKE '2188%'")},
        {codigoCheque, codigoCheque, valoresDescontos, desconto, desconto, empenhoDoCheque, contrapartidaDesconto,
         chequeDeCadaEmpenho, QStringLiteral(" AND O.CHEQN LIKE '%DESCON%' AND %1 IS NOT NULL").arg(somaDescontos)},
    };
    return partes;
}

// The run's values every row carries.
const QString entidadeAnoMes = QStringLiteral(
    "E.CODAUDESP AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO, CAST(:MES AS CHAR(2)) AS MES");

// One part's selection for one of the tables. The bank table names the entry's account; the
// cash table its source of funds, the document and the counterparts. The cash table also
// keeps the opening balances.
QString selecaoParte(const ParteDiario &p, Diario diario)
{
    const bool banco = diario == Diario::Banco;
    const QString colunas = banco ? QStringLiteral("O.CONTA AS CONTA")
                                  : QStringLiteral("K.VINCODIGO AS VINCODIGO, O.DTLAN AS DTDOC, ") + p.contrapartida;
    return QStringLiteral("SELECT %1, O.DTLAN AS DTLAN, O.REG AS ORDCAIREG, K.BALCO_TCE AS BALCO_TCE,"
                          " CAST(:ANO AS INTEGER) AS ANOAPLIC, %2, CAST(TRIM(%3) AS VARCHAR(2)) AS TIPOOPER, %4, %5, %6")
               .arg(entidadeAnoMes, colunas, banco ? p.codigoBanco : p.codigoCaixa, p.valores,
                    banco ? p.marcasBanco : p.marcasCaixa, p.empenho)
        + lancamentosDoMes + p.origem + doMes + (banco ? semSaldoDeBalanco + contaBancaria : contaCaixa) + p.filtros
        + (banco ? p.soBanco : QString());
}

// The cash table leaves out transfers between two cash accounts (no code for them).
QString selecaoDiario(Diario diario)
{
    QStringList selecoes;
    for (const ParteDiario &p : partesDiario())
        if (!(diario == Diario::Banco ? p.codigoBanco : p.codigoCaixa).isEmpty())
            selecoes << selecaoParte(p, diario);
    const QString uniao = selecoes.join(QStringLiteral("\nUNION ALL\n"));
    return diario == Diario::Banco ? uniao : QStringLiteral("SELECT * FROM (") + uniao + QStringLiteral(") WHERE TIPOOPER IS NOT NULL");
}

// Reversed cheques (a negative value) of ordinary payments, each pointing to the daily row of
// the sub-commitment it reverses in the table of the same kind of account.
QString selecaoEstorno(Diario diario)
{
    const bool banco = diario == Diario::Banco;
    return QStringLiteral(
               "SELECT %1, M.CODIGO AS CODORIG, M.ANO AS ANOORIG, O.DTLAN AS DTLAN, O.DEBIT AS DEBIT,"
               " O.CREDI AS CREDI, SUBSTRING(D.HISTO FROM 1 FOR 250) AS MOTIVO, S.PKEMP AS PKEMP,"
               " S.NUMSUB AS NUMSUB, O.CHEQORD AS CHEQORD, O.REG AS ORDCAIREG, M.ORDCAIREG AS ORDCAIREG_ORIG")
               .arg(entidadeAnoMes)
        + lancamentosDoMes + chequeDoEmpenho
        + QStringLiteral(
              " INNER JOIN DESSUB DS ON DS.PKEMP = S.PKEMP AND DS.NUMSUB = S.NUMSUB"
              " INNER JOIN %1 M ON M.IDPESSOA = E.CODAUDESP AND M.ANO = :ANO"
              "   AND M.PKEMP = S.PKEMP AND M.NUMSUB = DS.NUMSUBA AND M.DESCONTO = 'N'")
              .arg(banco ? QStringLiteral("PR_MOVIMENTODIARIOBANCO") : QStringLiteral("PR_MOVIMENTODIARIOCAIXA"))
        + doMes + semSaldoDeBalanco + (banco ? contaBancaria : contaCaixa) + semTransferenciaEntidades
        + chequeSemDesconto + QStringLiteral(" AND COALESCE(B.BALCO_TCE, '') NOT LIKE '2188%' AND O.DEBIT < 0");
}

// ---------------------------------------------------------------- kinds copying the daily numbers

const QString numeroDiarioDoLancamento = numeroDiario(QStringLiteral("O.REG"), QStringLiteral("K.BALCO LIKE '3111%'"));

// The daily movement must be numbered for the month first, or the copied numbers would be
// missing; without it the whole run stops.
Precondicao movimentoDiarioNumerado(const char *ultimaLinha)
{
    return movimentoBancarioDoMes(QStringLiteral("Lançamentos de Conciliação (Movimento Diário Banco) com código "
                                                 "sequencial nulo para o mês %1\r")
                                      + QString::fromUtf8(ultimaLinha),
                                  true);
}

// Transfers between entities: the executive (type "1") reports the cheques it pays to other
// entities, every other entity the receipt orders it receives from them.
QString selecaoTransferencias()
{
    const QString colunas = QStringLiteral(
        "SELECT E.CODAUDESP AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
        " CASE WHEN K.BALCO LIKE '3111%' THEN '1' ELSE '2' END AS TIPOOPER, '1' AS TIPONATUR, O.DTLAN AS DTLAN,"
        " %1 AS SEQ_CAIXABANCO, O.REG AS ORDCAI_REG, TE.CODIGO AS TRANSFENTIDADE,"
        " (SELECT ET.CODAUDESP FROM TABEMPRESA ET WHERE ET.EMPRESA = TE.%2) AS IDPESSOA_ORIGDEST,"
        " CASE WHEN %3 < 0 THEN '%4' ELSE '%5' END AS TIPOFLUXO, ABS(%3) AS VALOR, %6");
    const QString cheques =
        colunas.arg(numeroDiarioDoLancamento, QStringLiteral("ENTIDADEDESTINO"), QStringLiteral("O.DEBIT"),
                    QStringLiteral("1"), QStringLiteral("2"),
                    QStringLiteral("CAST(NULL AS INTEGER) AS ORDCRE, CAST(O.CHEQORD AS VARCHAR(10)) AS CHEQORD"))
        + lancamentosDoMes + chequeDoEmpenho + transferenciaDoEmpenho + doMes + semSaldoDeBalanco
        + QStringLiteral(" AND CAST(:TIPO AS VARCHAR(10)) = '1' AND O.DEBIT <> 0");
    const QString recebimentos =
        colunas.arg(numeroDiarioDoLancamento, QStringLiteral("ENTIDADEORIGEM"), QStringLiteral("O.CREDI"),
                    QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("O.ORDCRE AS ORDCRE, '0' AS CHEQORD"))
        + lancamentosDoMes + QStringLiteral(" INNER JOIN ORDCRE R ON R.ORDCRE = O.ORDCRE") + transferenciaDaOrdem
        + doMes + semSaldoDeBalanco + QStringLiteral(" AND CAST(:TIPO AS VARCHAR(10)) <> '1' AND O.CREDI <> 0");
    return cheques + QStringLiteral("\nUNION ALL\n") + recebimentos;
}

// ---------------------------------------------------------------- restitutable deposits

// A supplier's document without punctuation ('0' when none) and its type (3 company, 2 person,
// 0 otherwise), of the supplier alias F.
// `%1` and `%2` name the two columns.
const QString documentoDoFornecedor = QStringLiteral(
    "CASE F.CODTIP WHEN 1 THEN 3 WHEN 2 THEN 2 ELSE 0 END AS %1,"
    " COALESCE(NULLIF(REPLACE(REPLACE(REPLACE(F.INSMF, '.', ''), '-', ''), '/', ''), ''), '0') AS %2");
const QString documentoDoCredor = documentoDoFornecedor.arg(QStringLiteral("TIPODOCCREDOR"), QStringLiteral("DOCCREDOR"));

// Deposits received: receipts on extra-budgetary revenue lines of deposits ('2188'). Type 1 when
// the receipt's commitment is on an ordinary budget line (its number, year and entity go with
// it), otherwise 2. The creditor is the line's supplier, else the receipt's.
QString selecaoDepositosRecebidos()
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, RD.BALCO_TCE AS BALCO, RD.FICHA AS FICHA, CAST(:ANO AS INTEGER) AS ANO,"
               " CASE WHEN BD.EXTRA = 'N' THEN '1' ELSE '2' END AS TIPO_DEPOSRESTITU, RD.VINCODIGO AS FONTE,"
               " CAST(:ANO AS INTEGER) AS ANOAPLICPLANO, %1, CAST(RC.DATAE AS DATE) AS DTLAN, RC.VALOR AS VALOR,"
               " RC.HISTO AS NOTAS, %2 AS SEQ_BANCOCAIXA, RC.NUMREC AS RECEIT, RC.PKEMP AS PKEMP,"
               " RC.NUMSUB AS NUMSUB, CASE WHEN BD.EXTRA = 'N' THEN DR.NEMPG ELSE 0 END AS NEMPG,"
               " CASE WHEN BD.EXTRA = 'N' THEN EXTRACT(YEAR FROM DR.DATAE) END AS ANO_NEMPG,"
               " CASE WHEN BD.EXTRA = 'N' THEN ER.CODAUDESP ELSE '' END AS IDPESSOA_NEMPG"
               " FROM RECEIT RC"
               " INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA"
               " LEFT JOIN DESPES DR ON DR.PKEMP = RC.PKEMP"
               " LEFT JOIN DESDIS BD ON BD.FICHA = DR.FICHA"
               " LEFT JOIN TABEMPRESA ER ON ER.EMPRESA = BD.EMPRESA"
               " LEFT JOIN DESFOR F ON F.CODIF = COALESCE(RD.CODIF, RC.CODIF)"
               " LEFT JOIN ORDCAI OE ON OE.ORDCRE = RC.ORDCRE AND RC.ORDCRE IS NOT NULL"
               " LEFT JOIN DESCON KE ON KE.CONTA = OE.CONTA"
               " WHERE E.CODAUDESP = :IDPESSOA AND RC.DATAE >= :INICIO AND RC.DATAE < :FIM AND RC.VALOR > 0"
               " AND RD.EXTRA = 'S' AND RD.BALCO_TCE LIKE '2188%' AND REPLACE(RD.CODRE, '.', '') NOT LIKE '95%'")
        .arg(documentoDoCredor, numeroDiario(QStringLiteral("OE.REG"), QStringLiteral("KE.BALCO_TCE LIKE '1111101%'")));
}

// Withdrawals: cheques paying commitments of the extra-budgetary lines of deposits. Type 4 from
// the cash, 5 from a bank account; the value is the debit, or a negative credit made positive.
QString selecaoDepositosDevolvidos()
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, B.BALCO_TCE AS BALCO, B.FICHA AS FICHA, CAST(:ANO AS INTEGER) AS ANO,"
               " CASE WHEN K.BALCO_TCE LIKE '1111101%' THEN '4' ELSE '5' END AS TIPO_DEPOSRESTITU,"
               " B.VINCODIGO AS FONTE, CAST(:ANO AS INTEGER) AS ANOAPLICPLANO, %1, O.DTLAN AS DTLAN,"
               " CASE WHEN O.CREDI < 0 THEN -O.CREDI ELSE O.DEBIT END AS VALOR, O.NOME AS NOTAS,"
               " %2 AS SEQ_BANCOCAIXA, 0 AS RECEIT, S.PKEMP AS PKEMP, S.NUMSUB AS NUMSUB, 0 AS NEMPG,"
               " CAST(NULL AS INTEGER) AS ANO_NEMPG, '' AS IDPESSOA_NEMPG")
               .arg(documentoDoCredor,
                    numeroDiario(QStringLiteral("O.REG"), QStringLiteral("K.BALCO_TCE LIKE '1111101%'")))
        + lancamentosDoMes + chequeDoEmpenho + QStringLiteral(" LEFT JOIN DESFOR F ON F.CODIF = D.CODIF") + doMes
        + semSaldoDeBalanco + chequeSemDesconto
        + QStringLiteral(" AND B.EXTRA = 'S' AND B.BALCO_TCE LIKE '2188%' AND (O.DEBIT > 0 OR O.CREDI < 0)");
}

// Deposits returned by a receipt (a negative value), each pointing to the deposit row of the
// same commitment and line under another sub-commitment.
QString selecaoEstornoDepositos()
{
    return QStringLiteral(
        "SELECT E.CODAUDESP AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO,"
        " (SELECT FIRST 1 P.CODIGO FROM PR_DEPOSRESTITU P WHERE P.IDPESSOA = E.CODAUDESP AND P.ANO = :ANO"
        " AND P.PKEMP = RC.PKEMP AND P.NUMSUB <> RC.NUMSUB AND P.FICHA = RC.FICHA AND P.TIPO_DEPOSRESTITU IN ('1', '2')"
        " ORDER BY P.CODIGO) AS CODDEP,"
        " RC.DATAE AS DTLAN, -RC.VALOR AS VALOR, RC.HISTO AS MOTIVO, RC.PKEMP AS PKEMP, RC.NUMSUB AS NUMSUB,"
        " RC.NUMREC AS RECEIT"
        " FROM RECEIT RC"
        " INNER JOIN RECDIS RD ON RD.FICHA = RC.FICHA"
        " INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA"
        " WHERE E.CODAUDESP = :IDPESSOA AND RC.DATAE >= :INICIO AND RC.DATAE < :FIM AND RC.VALOR < 0"
        " AND RD.BALCO_TCE LIKE '2188%' AND REPLACE(RD.CODRE, '.', '') NOT LIKE '95%'"
        " AND EXISTS (SELECT 1 FROM PR_DEPOSRESTITU P WHERE P.IDPESSOA = E.CODAUDESP AND P.ANO = :ANO"
        " AND P.PKEMP = RC.PKEMP AND P.NUMSUB <> RC.NUMSUB AND P.FICHA = RC.FICHA AND P.TIPO_DEPOSRESTITU IN ('1', '2'))");
}

// Deposits go by the month of their date and have no month column.
const QString mesDaData = QStringLiteral("EXTRACT(MONTH FROM DTLAN)");

DefinicaoTabela depositos()
{
    DefinicaoTabela d = membroDoMesEmDiante(
        "ATUALIZA_DEPOS_RESTITU_ORDCRO", "Movimento Depósito Restituível.", "DEPOSITORESTITUIVELPASSIVO",
        "DepositoRestituivelPassivo", "PR_DEPOSRESTITU",
        selecaoDepositosRecebidos() + QStringLiteral("\nUNION ALL\n") + selecaoDepositosDevolvidos(),
        "FICHA;DTLAN;RECEIT;PKEMP;NUMSUB");
    d.reconstruidas = mesDaData + QStringLiteral(" >= :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.anteriores = mesDaData + QStringLiteral(" < :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.precondicoes = {movimentoDiarioNumerado(
        "Primeiramente execute as atualizações \r\"Movimento Diário Conta Bancária\" e \"Movimento Diário Caixa\".")};
    return d;
}

// The reversal rebuilds its own month only.
DefinicaoTabela estornoDepositos()
{
    DefinicaoTabela d = membroDoMesEmDiante(
        "ATUALIZA_DEPOSRESTITU_EST", "Estorno de Movimento Depósito Restituível.", "ESTORNODEPOSITORESTITUIVELPASSIVO",
        "EstornoDepositoRestituivelPassivo", "PR_DEPOSRESTITU_EST", selecaoEstornoDepositos(), "DTLAN;RECEIT");
    d.reconstruidas = mesDaData + QStringLiteral(" = :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.anteriores = mesDaData + QStringLiteral(" < :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    return d;
}

// ---------------------------------------------------------------- realizable assets

// One part of the realizable movements: the cash-book entries of the month on a line of
// financial assets, opening balances and discounts left out. The kind of movement depends on
// whether the account is the cash ('1111101').
QString parteRealizavel(const QString &linha, const QString &tipos, const QString &valor, const QString &origem,
                        const QString &empenho, const QString &filtro)
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, E.CODAUDESP AS IDORIGDEST, %1.BALCO_TCE AS BALCO, %1.FICHA AS FICHA,"
               " CAST(:ANO AS INTEGER) AS ANO, CASE WHEN K.BALCO_TCE LIKE '1111101%' THEN %2 END AS TIPOMOV,"
               " %1.VINCODIGO AS FONTE, CAST(:ANO AS INTEGER) AS ANOAPLICPLANO, %3, O.DTLAN AS DTLAN, %4 AS VALOR,"
               " O.NOME AS NOTAS, %5 AS SEQ_BANCOCAIXA, O.REG AS ORD_REG, %6")
               .arg(linha, tipos, documentoDoFornecedor.arg(QStringLiteral("TIPODOCDEV"), QStringLiteral("DOCDEV")), valor,
                    numeroDiario(QStringLiteral("O.REG"), QStringLiteral("K.BALCO_TCE LIKE '1111101%'")), empenho)
        + lancamentosDoMes + origem + doMes + semSaldoDeBalanco + chequeSemDesconto
        + QStringLiteral(" AND %1").arg(ativoFinanceiro(linha)) + filtro;
}

// Receipts of realizable assets (4 in the cash, 5 in a bank) and payments of them (1 from the
// cash, 2 from a bank), each valued positive.
QString selecaoRealizavel()
{
    return parteRealizavel(QStringLiteral("RD"), QStringLiteral("'4' ELSE '5'"),
                           QStringLiteral("CASE WHEN O.DEBIT < 0 THEN -O.DEBIT ELSE O.CREDI END"),
                           receitaDaOrdem + QStringLiteral(" LEFT JOIN DESFOR F ON F.CODIF = RC.CODIF"),
                           QStringLiteral("RC.NUMREC AS RECEIT, CAST(NULL AS INTEGER) AS PKEMP,"
                                          " CAST(NULL AS INTEGER) AS NUMSUB, 0 AS NEMPG, CAST(NULL AS INTEGER) AS ANO_NEMPG,"
                                          " '' AS IDPESSOA_NEMPG"),
                           QStringLiteral(" AND (O.CREDI > 0 OR O.DEBIT < 0)"))
        + QStringLiteral("\nUNION ALL\n")
        + parteRealizavel(QStringLiteral("B"), QStringLiteral("'1' ELSE '2'"),
                          QStringLiteral("CASE WHEN O.CREDI < 0 THEN -O.CREDI ELSE O.DEBIT END"),
                          chequeDoEmpenho + QStringLiteral(" LEFT JOIN DESFOR F ON F.CODIF = D.CODIF"),
                          QStringLiteral("0 AS RECEIT, S.PKEMP AS PKEMP, S.NUMSUB AS NUMSUB, D.NEMPG AS NEMPG,"
                                         " EXTRACT(YEAR FROM D.DATAE) AS ANO_NEMPG, E.CODAUDESP AS IDPESSOA_NEMPG"),
                          QStringLiteral(" AND (O.DEBIT > 0 OR O.CREDI < 0)"));
}

DefinicaoTabela realizavel()
{
    DefinicaoTabela d = membroDoMesEmDiante("ATUALIZA_MOVIMENTOREALIZAVEL", "Movimento Realizável.",
                                            "MOVIMENTOREALIZAVEL", "MovimentoRealizavel", "PR_MOVIMENTOREALIZAVEL",
                                            selecaoRealizavel(), "FICHA;DTLAN;ORD_REG");
    d.reconstruidas = mesDaData + QStringLiteral(" >= :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.anteriores = mesDaData + QStringLiteral(" < :MESNUM AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.precondicoes = {movimentoDiarioNumerado(
        "Primeiramente execute as atualizações \r \"Movimento Diário Conta Bancária\" e \"Movimento Diário Caixa\".")};
    return d;
}

} // namespace

namespace {

DefinicaoTabela transferencias()
{
    DefinicaoTabela d = membroDoMesEmDiante("ATUALIZA_TRANSFERENCIAFINANCEIRA", "Transferência Financeira.",
                                            "TRANSFERENCIAFINANCEIRA", "TransferenciaFinanceira",
                                            "PR_TRANSFERENCIAFINANCEIRA", selecaoTransferencias(), "DTLAN;ORDCAI_REG");
    d.memoNota.clear();
    d.precondicoes = {movimentoDiarioNumerado(
        "Primeiramente execute as atualizações \"Movimento Diário Conta Bancária\" e \"Movimento Diário Caixa\".")};
    return d;
}

} // namespace

std::vector<DefinicaoTabela> definicoesTesouraria()
{
    const char *ordemDiario = "DTLAN;ORDCAIREG;PKEMP;NUMSUB";
    const char *ordemEstorno = "DTLAN;ORDCAIREG;CODORIG";
    return {
        membroDoMesEmDiante("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA", "Movimento Diário de Conta Bancária.",
                      "MOVIMENTODIARIOCONTABANCARIA", "MovimentoDiarioContaBancaria", "PR_MOVIMENTODIARIOBANCO",
                      selecaoDiario(Diario::Banco), ordemDiario),
        membroDoMesEmDiante("ATUALIZA_MOVIMENTODIARIOCAIXA", "Movimento Diário de Caixa.", "MOVIMENTODIARIOCAIXA",
                      "MovimentoDiarioCaixa", "PR_MOVIMENTODIARIOCAIXA", selecaoDiario(Diario::Caixa), ordemDiario),
        membroDoMesEmDiante("ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST", "Estorno de Movimento Diário de Conta Bancária.",
                      "ESTORNOMOVIMENTODIARIOCONTABANCARIA", "EstornoMovimentoDiarioContaBancaria",
                      "PR_MOVIMENTODIARIOBANCOEST", selecaoEstorno(Diario::Banco), ordemEstorno),
        membroDoMesEmDiante("ATUALIZA_MOVIMENTODIARIOCAIXAEST", "Estorno de Movimento Diário de Caixa.",
                      "ESTORNOMOVIMENTODIARIOCAIXA", "EstornoMovimentoDiarioCaixa", "PR_MOVIMENTODIARIOCAIXAEST",
                      selecaoEstorno(Diario::Caixa), ordemEstorno),
        depositos(),
        estornoDepositos(),
        realizavel(),
        transferencias(),
    };
}
