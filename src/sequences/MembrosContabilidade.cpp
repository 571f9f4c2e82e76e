#include "sequences/MembrosContabilidade.h"

#include "sequences/MembrosTesouraria.h"

namespace {

// ---------------------------------------------------------------- pieces of the selections

// A commitment D of the entity through its budget line B: an ordinary line, or an
// extra-budgetary one on an account '3211' (`entidade` is the join that names the entity E).
QString empenhoDaLinha(const QString &origem, const QString &entidade)
{
    return QStringLiteral(
               " INNER JOIN DESPES D ON D.PKEMP = %1.PKEMP"
               " INNER JOIN DESDIS B ON B.FICHA = D.FICHA"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = %2")
        .arg(origem, entidade);
}
const QString linhaDaEntidade = QStringLiteral(
    " WHERE E.CODAUDESP = :IDPESSOA AND (B.EXTRA = 'N' OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%'))");

const QString semPontuacao = QStringLiteral("REPLACE(REPLACE(REPLACE(%1, '.', ''), '-', ''), '/', '')");

// The values every row of the month carries.
const QString entidadeEMes = QStringLiteral(
    "CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, CAST(:MES AS CHAR(2)) AS MES");

// ---------------------------------------------------------------- quantitative liquidation

// The procurement modality from the procurement's text, the first that matches.
const QString modalidade = QStringLiteral(
    "CASE WHEN UPPER(CL.LICIT) LIKE '%CONVITE%' THEN 1 WHEN UPPER(CL.LICIT) LIKE '%TOMADA%' THEN 2"
    " WHEN UPPER(CL.LICIT) LIKE '%CONCORR%' THEN 3 WHEN UPPER(CL.LICIT) LIKE '%CONCURSO%' THEN 4"
    " WHEN UPPER(CL.LICIT) LIKE '%LEILÃO%' THEN 5 WHEN UPPER(CL.LICIT) LIKE '%PREGÃO%' THEN 6"
    " WHEN UPPER(CL.LICIT) LIKE '%DISPEN%' THEN 7 WHEN UPPER(CL.LICIT) LIKE '%INEXIGIB%' THEN 8 END");

// The items of the month's positive liquidations, one row per group of equal items with their
// quantities and values summed; the procurement through the commitment, the winner being the
// commitment's supplier when it took part in the procurement.
QString selecaoLiquidacaoQuantitativa()
{
    const QString grupo = QStringLiteral(
        "IDPESSOA, ANO, PKEMP, NUMSUB, MES, CATEG_DESP, OBJETO_DESP, IDPESSOA_LIC, NUMPRO_LIC, ANO_LIC, MODALI_LIC,"
        " LOTE_LIC, ITEM_LIC, TIPODOC_VENCEDOR, DOC_VENCEDOR, UNIDMED, HISTO_ITEM");
    return QStringLiteral(
               "SELECT %1, COALESCE(SUM(QUANT), 0) AS QTDE, COALESCE(SUM(VALOR), 0) AS VLITEM, 0 AS VLDESCO,"
               " '' AS SEQ_ENTRADA, '' AS ANO_ENTRADA, 0 AS QTDE_ENTRADA FROM ("
               "SELECT %2, EXTRACT(YEAR FROM L.DATAE) AS ANO, L.PKEMP, L.NUMSUB, I.CATEG_DESP_TCE AS CATEG_DESP,"
               " SUBSTRING(I.OBJ_DESP_TCE FROM 1 FOR 5) AS OBJETO_DESP, EL.CODAUDESP AS IDPESSOA_LIC,"
               " CL.NUMPRO AS NUMPRO_LIC, CL.ANO AS ANO_LIC, %3 AS MODALI_LIC, I.LOTELIC AS LOTE_LIC,"
               " I.ITEMLIC AS ITEM_LIC, CASE FV.CODTIP WHEN 1 THEN 3 WHEN 2 THEN 2 END AS TIPODOC_VENCEDOR,"
               " %4 AS DOC_VENCEDOR, COALESCE(U.TCEMT_COD, '0') AS UNIDMED,"
               " SUBSTRING(L.PRODU FROM 1 FOR 1000) AS HISTO_ITEM, I.QUANT, I.VALOR"
               " FROM VIEWLIQ L"
               " INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = L.PKEMP AND I.NUMLIQ = L.NUMSUB")
               .arg(grupo, entidadeEMes, modalidade, semPontuacao.arg(QStringLiteral("FV.INSMF")))
        + empenhoDaLinha(QStringLiteral("L"), QStringLiteral("B.EMPRESA"))
        + QStringLiteral(
              " LEFT JOIN CADLICITACAO CT ON CT.NLICITACAO = D.NUMLIC"
              " LEFT JOIN CADLIC CL ON CL.NUMLIC = CT.NUMLIC"
              " LEFT JOIN TABEMPRESA EL ON EL.EMPRESA = CL.EMPRESA"
              " LEFT JOIN DESFOR FV ON FV.CODIF = D.CODIF"
              "   AND EXISTS (SELECT 1 FROM PROLICS PV WHERE PV.NUMLIC = CL.NUMLIC AND PV.CODIF = D.CODIF)"
              " LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = I.UND")
        + linhaDaEntidade
        + QStringLiteral(" AND L.DATAE >= :INICIO AND L.DATAE < :FIM AND L.VADEM > 0) GROUP BY ") + grupo;
}

// The items of the month's negative liquidations, each pointing to the quantitative row of the
// same item of the liquidation it reverses; a reversal of a liquidation without one is left out.
QString selecaoEstornoLiquidacaoQuantitativa()
{
    const QString grupo = QStringLiteral("IDPESSOA, ANO, SEQORIG, ANOORIG, PKEMP, NUMSUB, ITEM, MES, MOTIVO, ORD_NEMPG");
    const QString quantitativa = QStringLiteral(
        "(SELECT MIN(Q.SEQ) FROM PR_VIEWLIQ_QUANT Q WHERE Q.IDPESSOA = E.CODAUDESP AND Q.PKEMP = LA.PKEMP"
        " AND Q.NUMSUB = LA.NUMSUB AND Q.ITEM_LIC IS NOT DISTINCT FROM I.ITEMLIC)");
    return QStringLiteral(
               "SELECT %1, COALESCE(SUM(QUANT), 0) AS QTDE, COALESCE(SUM(VALOR), 0) AS VLITEM, 0 AS VLDESCO FROM ("
               "SELECT %2, EXTRACT(YEAR FROM L.DATAE) AS ANO, %3 AS SEQORIG, EXTRACT(YEAR FROM LA.DATAE) AS ANOORIG,"
               " L.PKEMP, L.NUMSUB, I.ITEM, SUBSTRING(L.PRODU FROM 1 FOR 1000) AS MOTIVO, D.NEMPG AS ORD_NEMPG,"
               " I.QUANT, I.VALOR"
               " FROM VIEWLIQ L"
               " INNER JOIN VIEWLIQ LA ON LA.PKEMP = L.PKEMP AND LA.NUMSUB = L.NUMSUBA"
               " INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = L.PKEMP AND I.NUMLIQ = L.NUMSUB")
               .arg(grupo, entidadeEMes, quantitativa)
        + empenhoDaLinha(QStringLiteral("L"), QStringLiteral("B.EMPRESA")) + linhaDaEntidade
        + QStringLiteral(" AND L.DATAE >= :INICIO AND L.DATAE < :FIM AND L.VADEM < 0 AND %1 IS NOT NULL) GROUP BY ")
              .arg(quantitativa)
        + grupo;
}

// ---------------------------------------------------------------- payments

// The apportionments of the month, with their commitment, sub-commitment and liquidation, and
// the cash-book entry O of their cheque order and its account K (cash when '3111').
QString rateiosDoMes(const QString &entidade, const QString &juncoes = {})
{
    return QStringLiteral(" FROM RATEIO_PAGAMENTO R") + empenhoDaLinha(QStringLiteral("R"), entidade)
        + QStringLiteral(
              " INNER JOIN DESSUB DS ON DS.PKEMP = R.PKEMP AND DS.NUMSUB = R.NUMSUB"
              " LEFT JOIN VIEWLIQ L ON L.PKEMP = DS.PKEMP AND L.NUMSUB = DS.NUMLIQ"
              " LEFT JOIN ORDCAI O ON O.CHEQORD = R.CHEQORDR"
              "   AND NOT EXISTS (SELECT 1 FROM ORDCAI O2 WHERE O2.CHEQORD = O.CHEQORD AND O2.REG < O.REG)"
              " LEFT JOIN DESCON K ON K.CONTA = O.CONTA")
        + juncoes + linhaDaEntidade + QStringLiteral(" AND R.DTLAN >= :INICIO AND R.DTLAN < :FIM");
}
const QString contaCaixa = QStringLiteral("COALESCE(K.BALCO, '') LIKE '3111%'");
const QString caixaOuBanco = QStringLiteral("CASE WHEN %1 THEN '1' ELSE '2' END").arg(contaCaixa);
const QString descontoRetido = QStringLiteral("COALESCE(R.CHEQN, '') LIKE '%DESCON%'");
const QString linhaDoDesconto2188 = QStringLiteral(
    "EXISTS (SELECT 1 FROM RECDIS RD WHERE RD.FICHA = R.FICHAREC AND RD.BALCO_TCE LIKE '2188%')");

// The cash or bank daily row of the same commitment and sub-commitment, ordinary payment or
// discount (`marcas`), of an ordinary or extra-budgetary cheque; when the apportionment names
// its cheque, the row of that cheque's entry (a sub-commitment paid twice has two rows).
QString diarioDoEmpenho(const QString &marcas)
{
    const QString linha = QStringLiteral(
        "(SELECT FIRST 1 M.CODIGO FROM %1 M WHERE M.IDPESSOA = E.CODAUDESP AND M.ANO = :ANO AND M.PKEMP = R.PKEMP"
        " AND M.NUMSUB = R.NUMSUB AND M.TIPOOPER IN ('3', '6') AND %2 AND (O.REG IS NULL OR M.ORDCAIREG = O.REG)"
        " ORDER BY M.CODIGO)");
    return QStringLiteral("COALESCE(CASE WHEN %1 THEN %2 ELSE %3 END, 0)")
        .arg(contaCaixa, linha.arg(QStringLiteral("PR_MOVIMENTODIARIOCAIXA"), marcas),
             linha.arg(QStringLiteral("PR_MOVIMENTODIARIOBANCO"), marcas));
}

// The CPF of the accountant of the entity's first record.
const QString documentoDoContador =
    QStringLiteral("(SELECT FIRST 1 %1 FROM TABEMPRESA EC WHERE EC.CODAUDESP = E.CODAUDESP ORDER BY EC.EMPRESA)")
        .arg(semPontuacao.arg(QStringLiteral("EC.CPF_CONT")));

// One part of the payments: operation, daily row, discount line and the group an apportionment
// falls in (its own ID for ordinary payments: discounts of one sub-commitment, line and cheque
// on one day are summed).
QString partePagamentos(const QString &tipooper, const QString &diario, const QString &fichadesco,
                        const QString &grupo, const QString &filtro)
{
    return QStringLiteral(
               "SELECT EXTRACT(YEAR FROM R.DTLAN) AS ANO, %1 AS TIPOOPER, E.CODAUDESP AS IDPESSOA,"
               " COALESCE(L.LIQSEQ_ORDCRONOL, 0) AS SEQLIQ, EXTRACT(YEAR FROM L.DATAE) AS ANOLIQ,"
               " E.CODAUDESP AS IDPESSOALIQ, R.DTLAN, %2 AS SEQ_CAIXABANCO, CAST(:ANO AS INTEGER) AS ANO_CAIXABANCO,"
               " '2' AS TIPODOCRESP, %5 AS DOCRESP, CAST(:MES AS CHAR(2)) AS MES, R.PKEMP, R.NUMSUB,"
               " COALESCE(CAST(R.CHEQORDR AS VARCHAR(10)), '0') AS CHEQORDR, %3 AS FICHADESCO, D.NEMPG AS ORD_NEMPG,"
               " %4 AS ORD_GRUPO, R.ID, R.VALOR")
               .arg(tipooper, diario, fichadesco, grupo, documentoDoContador)
        + rateiosDoMes(QStringLiteral("B.EMPRESA")) + QStringLiteral(" AND R.VALOR > 0 AND ") + filtro;
}

// Ordinary payments, discounts to revenue lines and discounts retained to '2188' accounts; the
// responsible is the entity's accountant.
QString selecaoPagamentos()
{
    const QString partes =
        partePagamentos(caixaOuBanco, diarioDoEmpenho(QStringLiteral("M.DESCONTO <> 'S'")), QStringLiteral("0"),
                        QStringLiteral("R.ID"), QStringLiteral("NOT ") + descontoRetido)
        + QStringLiteral("\nUNION ALL\n")
        + partePagamentos(caixaOuBanco, diarioDoEmpenho(QStringLiteral("M.DESCONTO = 'S' AND M.CONSIGNA <> 'S'")),
                          QStringLiteral("R.FICHAREC"), QStringLiteral("0"),
                          descontoRetido + QStringLiteral(" AND NOT ") + linhaDoDesconto2188)
        + QStringLiteral("\nUNION ALL\n")
        + partePagamentos(QStringLiteral("'3'"), QStringLiteral("0"), QStringLiteral("R.FICHAREC"), QStringLiteral("0"),
                          descontoRetido + QStringLiteral(" AND ") + linhaDoDesconto2188);
    const QString grupo = QStringLiteral(
        "ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, SEQ_CAIXABANCO, ANO_CAIXABANCO, TIPODOCRESP,"
        " DOCRESP, MES, PKEMP, NUMSUB, CHEQORDR, FICHADESCO, ORD_NEMPG, ORD_GRUPO");
    return QStringLiteral("SELECT %1, MIN(ID) AS IDRATEIO, SUM(VALOR) AS VALOR FROM (%2) GROUP BY %1").arg(grupo, partes);
}

// Reversals of payments. Of an ordinary commitment: the payment of the reversed sub-commitment
// (for a discount, the one of the same revenue line, valued at the sub-commitment's discount).
// Of a reversal commitment ('DA'): the payment of the first positive apportionment of the
// reversed commitment. The operation is the reversed payment's.
QString selecaoEstornoPagamentos()
{
    const QString colunas = QStringLiteral(
        "SELECT E.CODAUDESP AS IDPESSOA, EXTRACT(YEAR FROM R.DTLAN) AS ANO, COALESCE(P.CODIGO, 0) AS CODPAG,"
        " P.TIPOOPER, R.DTLAN, %1 AS VALOR, CAST(:MES AS CHAR(2)) AS MES, R.ID AS IDRATEIO, R.PKEMP, R.NUMSUB,"
        " %2 AS NUMSUBA, P.IDRATEIO AS IDRATEIO_PAG");
    const QString descontoDoEstorno = QStringLiteral("TRIM(COALESCE(R.CHEQN, '')) = 'DESCONTO'");
    const QString valorDoDesconto = QStringLiteral(
        "ABS(COALESCE((SELECT SUM(X.VALOR) FROM DESCSUB X WHERE X.PKEMP = R.PKEMP AND X.NUMSUB = DS.NUMSUBA"
        " AND X.FICHAREC = R.FICHAREC AND X.COMP = 'S'), R.VALOR))");
    const QString doEmpenho =
        colunas.arg(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ABS(R.VALOR) END").arg(descontoDoEstorno, valorDoDesconto),
                    QStringLiteral("DS.NUMSUBA"))
        + rateiosDoMes(QStringLiteral("R.EMPRESA"),
                       QStringLiteral(" LEFT JOIN PR_PAGAMENTOS P ON P.IDPESSOA = E.CODAUDESP AND P.ANO = :ANO"
                                      " AND P.PKEMP = R.PKEMP AND P.NUMSUB = DS.NUMSUBA"
                                      " AND P.FICHADESCO = CASE WHEN %1 THEN R.FICHAREC ELSE 0 END")
                           .arg(descontoDoEstorno))
        + QStringLiteral(" AND R.VALOR < 0 AND COALESCE(D.TPEM, '') <> 'DA'");
    const QString doEstornoDeEmpenho =
        colunas.arg(QStringLiteral("ABS(R.VALOR)"), QStringLiteral("D.PKEMPA"))
        + rateiosDoMes(QStringLiteral("R.EMPRESA"),
                       QStringLiteral(" LEFT JOIN PR_PAGAMENTOS P ON P.IDRATEIO = (SELECT FIRST 1 RA.ID FROM"
                                      " RATEIO_PAGAMENTO RA WHERE RA.PKEMP = D.PKEMPA AND RA.VALOR > 0"
                                      " ORDER BY RA.DTLAN, RA.ID)"))
        + QStringLiteral(" AND R.VALOR < 0 AND D.TPEM = 'DA' AND B.EXTRA = 'N'");
    return doEmpenho + QStringLiteral("\nUNION ALL\n") + doEstornoDeEmpenho;
}

// The payments of the month must have been numbered for their reversals to point to them.
Precondicao pagamentosNumerados()
{
    return {.consulta = QStringLiteral("SELECT FIRST 1 1 FROM PR_PAGAMENTOS WHERE ANO = :ANO AND MES = :MES"),
            .mensagem = QStringLiteral("Execute a atualização de sequência de Pagamentos para o mês.")};
}

// Payments and write-offs copy the number of the bank daily row.
Precondicao movimentoBancarioNumerado()
{
    return movimentoBancarioDoMes(
        QStringLiteral("Execute a atualização de sequência de Movimento Diário de Conta Bancária para o mês."), false);
}

// Payments copy the liquidation's number: none of the month's liquidations may lack it.
Precondicao liquidacoesNumeradas()
{
    return {.consulta = QStringLiteral(
                "SELECT FIRST 1 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM VIEWLIQ L")
                + empenhoDaLinha(QStringLiteral("L"), QStringLiteral("B.EMPRESA"))
                + QStringLiteral(" WHERE E.CODAUDESP = :IDPESSOA AND (B.EXTRA = 'N' OR (B.EXTRA = 'S'"
                                 " AND B.BALCO LIKE '3211%' AND B.RPROC = 'N')) AND L.DATAE >= :INICIO"
                                 " AND L.DATAE < :FIM AND L.VADEM > 0 AND COALESCE(L.LIQSEQ_ORDCRONOL, 0) = 0)"),
            .mensagem = QStringLiteral("Execute a atualização de sequência de Liquidação para o mês.")};
}

// ---------------------------------------------------------------- funded debt

// The month's apportionments (`sinal`: "> 0" paid, "< 0" reversed) of commitments paying a
// funded debt, discounts left out.
QString rateiosDeDivida(const QString &sinal, const QString &juncoes)
{
    return rateiosDoMes(QStringLiteral("B.EMPRESA"), juncoes)
        + QStringLiteral(" AND R.VALOR %1 AND TRIM(COALESCE(R.CHEQN, '')) <> 'DESCONTO'"
                         " AND D.CODDIVIDA_FUNDADA IS NOT NULL")
              .arg(sinal);
}

QString selecaoBaixaDivida()
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, EXTRACT(YEAR FROM R.DTLAN) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
               " DV.CODIGO AS CODDIVIDA, (SELECT FIRST 1 EXTRACT(YEAR FROM CT.DTASSI) FROM CONTRATOS CT"
               " WHERE CT.CODIGO = DV.NUMDOC) AS ANODIVIDA, R.DTLAN, %1 AS TIPOOPER, R.VALOR,"
               " %2 AS SEQ_CAIXABANCO, CAST(:ANO AS INTEGER) AS ANO_CAIXABANCO, '1' AS QTDEPARCS,"
               " DV.BALCO_TCE AS BALCO, CAST(:ANO AS INTEGER) AS ANOBALCO, R.ID AS IDRATEIO")
               .arg(caixaOuBanco, numeroDiario(QStringLiteral("O.REG"), contaCaixa))
        + rateiosDeDivida(QStringLiteral("> 0"),
                          QStringLiteral(" INNER JOIN CADDIVIDA_FUNDADA DV ON DV.CODIGO = D.CODDIVIDA_FUNDADA"));
}

// Reversed write-offs, each pointing to the write-off of the apportionment it reverses (same
// commitment, the sub-commitment the reversal names).
QString selecaoEstornoBaixaDivida()
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, EXTRACT(YEAR FROM R.DTLAN) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
               " BX.CODIGO AS CODBAIXA, BX.ANO AS ANOBAIXA, R.DTLAN, ABS(R.VALOR) AS VALOR,"
               " 'ESTORNO DE PAGAMENTO DE DIVIDA' AS MOTIVO, RA.ID AS IDRATEIO_ORIG, R.ID AS IDRATEIO")
        + rateiosDeDivida(QStringLiteral("< 0"),
                          QStringLiteral(" INNER JOIN RATEIO_PAGAMENTO RA ON RA.PKEMP = R.PKEMP AND RA.NUMSUB = DS.NUMSUBA"
                                         " AND RA.VALOR > 0"
                                         " INNER JOIN PR_BAIXADIVIDA BX ON BX.IDRATEIO = RA.ID"
                                         " AND BX.IDPESSOA = E.CODAUDESP"));
}

// ---------------------------------------------------------------- fiscal documents

// The month's reversing liquidations L of the entity with the liquidation LA each reverses.
QString estornosDeLiquidacao(const QString &juncao)
{
    return QStringLiteral(" FROM VIEWLIQ L INNER JOIN VIEWLIQ LA ON LA.PKEMP = L.PKEMP AND LA.NUMSUB = L.NUMSUBA")
        + juncao + empenhoDaLinha(QStringLiteral("L"), QStringLiteral("B.EMPRESA")) + linhaDaEntidade
        + QStringLiteral(" AND L.DATAE >= :INICIO AND L.DATAE < :FIM");
}

QString parteDocumentoFiscal(const QString &tipodoc, const QString &numero, const QString &tiposerie,
                             const QString &serie, const QString &valor, const QString &tabela,
                             const QString &juncao, const QString &filtro)
{
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, EXTRACT(YEAR FROM L.DATAE) AS ANO, CAST(:MES AS CHAR(2)) AS MES,"
               " COALESCE(LA.LIQSEQ_ORDCRONOL, 0) AS LIQSEQ, EXTRACT(YEAR FROM LA.DATAE) AS ANOLIQSEQ,"
               " E.CODAUDESP AS IDPESSOAORIGEM, CAST(TRIM(%1) AS VARCHAR(2)) AS TIPODOC,"
               " CAST(%2 AS VARCHAR(20)) AS NRDOCUMENTO, CAST(%3 AS VARCHAR(2)) AS TIPOSERIE,"
               " CAST(%4 AS VARCHAR(10)) AS DESCR_TIPOSERIE, %5 AS VLESTORNO, L.PKEMP, L.NUMSUB,"
               " CAST('%6' AS VARCHAR(20)) AS TABELA, L.DATAE AS ORD_DATAE")
               .arg(tipodoc, numero, tiposerie, serie, valor, tabela)
        + estornosDeLiquidacao(juncao) + filtro;
}

// The document type of a reversal without a document of its own, from the commitment and the
// liquidation's document text, the first that matches.
const QString tipoDoEstornoSemDocumento = QStringLiteral(
    "CASE WHEN D.TPEM = 'AD' THEN '16' WHEN D.ELEMENTO = '14' THEN '23' WHEN D.CATEC LIKE '3.1%' THEN '09'"
    " WHEN UPPER(L.DOCUMENTO) LIKE '%RECIBO%' THEN '25' WHEN UPPER(L.DOCUMENTO) LIKE '%DIÁRIA%' THEN '23'"
    " WHEN UPPER(L.DOCUMENTO) LIKE '%CONTRATO%' THEN '14' WHEN UPPER(L.DOCUMENTO) LIKE '%FOLHA DE PAGAM%' THEN '9'"
    " WHEN UPPER(L.DOCUMENTO) LIKE '%BILHETE PASS%' THEN '8' ELSE '25' END");

// Reversed notes, reversed fiscal documents (other than type 1), and reversed liquidations
// with neither, whose document is the commitment itself.
QString selecaoEstornoDocumentoFiscal()
{
    const QString semSerie = QStringLiteral("'NINF'");
    return parteDocumentoFiscal(QStringLiteral("'01'"), QStringLiteral("N.NOTA"), QStringLiteral("N.TIPOSERIE"),
                                QStringLiteral("COALESCE(NULLIF(TRIM(N.SERIE), ''), 'NINF')"), QStringLiteral("-N.VALOR"),
                                QStringLiteral("NOTA"),
                                QStringLiteral(" INNER JOIN NOTA N ON N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB"),
                                QStringLiteral(" AND N.VALOR < 0"))
        + QStringLiteral("\nUNION ALL\n")
        + parteDocumentoFiscal(QStringLiteral("F.TIPODOC"), QStringLiteral("SUBSTRING(F.NUMDOC FROM 1 FOR 15)"),
                               QStringLiteral("'99'"), semSerie, QStringLiteral("-F.VALORDOC"),
                               QStringLiteral("VIEWLIQ_DOCFISCAL"),
                               QStringLiteral(" INNER JOIN VIEWLIQ_DOCFISCAL F ON F.PKEMP = L.PKEMP AND F.NUMSUB = L.NUMSUB"),
                               QStringLiteral(" AND F.VALORDOC < 0 AND F.TIPODOC <> 1"))
        + QStringLiteral("\nUNION ALL\n")
        + parteDocumentoFiscal(tipoDoEstornoSemDocumento, QStringLiteral("D.NEMPG"), QStringLiteral("'99'"), semSerie,
                               QStringLiteral("-L.VADEM"), QStringLiteral("VIEWLIQ"), {},
                               QStringLiteral(" AND L.VADEM < 0"
                                              " AND NOT EXISTS (SELECT 1 FROM NOTA N WHERE N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB)"
                                              " AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL F WHERE F.PKEMP = L.PKEMP"
                                              " AND F.NUMSUB = L.NUMSUB AND F.TIPODOC <> 1)"));
}

// The quantitative tables hold their number in SEQ.
DefinicaoTabela numeradaEmSeq(DefinicaoTabela d)
{
    d.colunaNumero = QStringLiteral("SEQ");
    d.memoNome.clear();
    d.memoNota.clear();
    return d;
}

} // namespace

std::vector<DefinicaoTabela> definicoesContabilidade()
{
    DefinicaoTabela pagamentos = membroDoMesEmDiante(
        "ATUALIZA_PAGAMENTOS_ORDCRON_2013", "Pagamentos", "PAGAMENTO", "Pagamento", "PR_PAGAMENTOS",
        selecaoPagamentos(), "DTLAN;ORD_NEMPG;NUMSUB;IDRATEIO");
    pagamentos.precondicoes = {movimentoBancarioNumerado(), liquidacoesNumeradas()};
    DefinicaoTabela estornoPagamentos = membroDoMesEmDiante(
        "ATUALIZA_PAGAMENTOS_ORDCRON_AN2013", "Estorno de Pagamentos", "ESTORNOPAGAMENTO", "EstornoPagamento",
        "PR_PAGAMENTOS_EST", selecaoEstornoPagamentos(), "DTLAN;IDRATEIO");
    estornoPagamentos.precondicoes = {pagamentosNumerados()};
    DefinicaoTabela baixa = membroDoMesEmDiante("ATUALIZA_BAIXADIVIDA2014", "Baixa Dívida Fundada", "BAIXADIVIDA",
                                                "BaixaDivida", "PR_BAIXADIVIDA", selecaoBaixaDivida(), "DTLAN;IDRATEIO");
    baixa.precondicoes = {movimentoBancarioNumerado()};
    return {
        numeradaEmSeq(membroDoMesEmDiante("ATUALIZA_VIEWLIQQUANT", "Liquidação Quantitativa de Empenho",
                                          "LIQUIDACAOQUANTITATIVAEMPENHO", "", "PR_VIEWLIQ_QUANT",
                                          selecaoLiquidacaoQuantitativa(),
                                          "PKEMP;NUMSUB;ITEM_LIC;LOTE_LIC;CATEG_DESP;OBJETO_DESP;UNIDMED")),
        numeradaEmSeq(membroDoMesEmDiante("ATUALIZA_VIEWLIQQUANTEST", "Estorno de Liquidação Quantitativa de Empenho",
                                          "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO", "", "PR_VIEWLIQ_QUANTEST",
                                          selecaoEstornoLiquidacaoQuantitativa(), "ORD_NEMPG;PKEMP;NUMSUB;ITEM")),
        pagamentos,
        estornoPagamentos,
        baixa,
        membroDoMesEmDiante("ATUALIZA_ESTORNOBAIXADIVIDA2014", "Estorno de Baixa Dívida Fundada", "ESTORNOBAIXADIVIDA",
                            "EstornoBaixaDivida", "PR_ESTORNOBAIXADIVIDA", selecaoEstornoBaixaDivida(),
                            "DTLAN;IDRATEIO"),
        membroDoMesEmDiante("ATUALIZA_DOCUMENTOFISCAL_EST", "Estorno de Documento Fiscal de Liquidação.",
                            "ESTORNODOCUMENTOFISCALLIQUIDACAO", "EstornoDocumentoFiscalLiquidacao",
                            "PR_ESTORNODOCUMENTOFISCALLIQUID", selecaoEstornoDocumentoFiscal(),
                            "ORD_DATAE;PKEMP;NUMSUB;TABELA;NRDOCUMENTO"),
    };
}
