// Liquidations of the month with their fiscal documents and liquidated items, and the reversals
// of each. The sequence numbers are those of the month's chronological numbering: the
// liquidations' LIQSEQ_ORDCRONOL and the rows it stored for the items and the reversed
// documents.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace contabilidade;

namespace {

// The liquidations (VIEWLIQ `alias`) of the month and year of the run's entity, within the
// commitment scope (the commitment is A, its allocation B); `juncoes`, the query's other joins.
QString liquidacoesDoMes(const ValoresExecucao &v, const QString &alias, const QString &juncoes = {})
{
    return QStringLiteral("FROM VIEWLIQ %1\r\n").arg(alias)
        + empenhosDaEntidade(v, QStringLiteral("A.PKEMP = %1.PKEMP").arg(alias), juncoes)
        + dataNoMes(v, alias + QStringLiteral(".DATAE"));
}

// ---------------------------------------------------------------- Liquidacao

// The liquidating user's CPF without punctuation. The opening package sends only the
// liquidations of earlier years' processed commitments.
QString sqlLiquidacao(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT D.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM D.DATAE) AS ANO, A.NEMPG, "
                          "EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,\r\nD.DATAE, ")
        + semPontuacao(QStringLiteral("S.CPF"))
        + QStringLiteral(" AS LIQUIDANTE, D.LOGIN AS NOME, CAST(D.VADEM AS NUMERIC(18,2)) AS VALIQ\r\n")
        + liquidacoesDoMes(v, QStringLiteral("D"), QStringLiteral("LEFT JOIN SENHA S ON S.LOGIN_NUMERO = D.LOGIN_NUMERO\r\n"))
        + QStringLiteral(" AND D.VADEM > 0")
        + (v.pacote == PacoteMensal::AberturaExercicio ? QStringLiteral(" AND B.RPROC = 'S'") : QString())
        + QStringLiteral("\r\nORDER BY D.LIQSEQ_ORDCRONOL");
}

// ---------------------------------------------------------------- DocumentoFiscalLiquidacao

// The columns every selection of the documents begins with.
QString colunasDocumento(const char *tabela)
{
    return QStringLiteral("SELECT '%1' AS TABELA, D.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM D.DATAE) AS ANO_LIQ, ")
        .arg(QString::fromUtf8(tabela));
}

// A series type's text: 'NINF' (not informed) when there is none.
QString serie(const QString &coluna)
{
    return QStringLiteral("CASE WHEN COALESCE(%1, '') = '' THEN 'NINF' ELSE %1 END").arg(coluna);
}

// The document type of a liquidation without documents, from its commitment and its text.
const QString tipoDocumentoDaLiquidacao = QStringLiteral(
    "CASE WHEN A.TPEM = 'AD' THEN '16'\r\n"
    "  WHEN A.ELEMENTO = '14' THEN '23'\r\n"
    "  WHEN A.CATEC STARTING WITH '3.1' THEN '09'\r\n"
    "  WHEN UPPER(D.DOC) LIKE '%RECIBO%' THEN '25'\r\n"
    "  WHEN UPPER(D.DOC) LIKE '%DIÁRIA%' THEN '23'\r\n"
    "  WHEN UPPER(D.DOC) LIKE '%CONTRATO%' THEN '14'\r\n"
    "  WHEN UPPER(D.DOC) LIKE '%FOLHA DE PAGAM%' THEN '9'\r\n"
    "  WHEN UPPER(D.DOC) LIKE '%BILHETE PASS%' THEN '8'\r\n"
    "  ELSE '25' END");

// The invoices of the month's liquidations, their other fiscal documents, and the liquidations
// that have neither (sent with their commitment's number, series type 99 and no series). In
// liquidation order, so a rerun writes the same file.
QString sqlDocumentoFiscal(const ValoresExecucao &v)
{
    const auto comDocumento = [&](const QString &juncao) {
        return liquidacoesDoMes(v, QStringLiteral("D"), juncao + QStringLiteral("\r\n"));
    };
    return colunasDocumento("NOTAS DA LIQUIDAÇÃO")
        + QStringLiteral("'01' AS TipoDocumento, CAST(N.NOTA AS VARCHAR(20)) AS NumDoc, A.NEMPG, D.NUMSUB,\r\n"
                         "N.TIPOSERIE, ")
        + serie(QStringLiteral("N.SERIE"))
        + QStringLiteral(" AS Serie, N.DTLAN, CAST(N.VALOR AS NUMERIC(18,2)) AS ValorNota\r\n")
        + comDocumento(QStringLiteral("INNER JOIN NOTA N ON N.PKEMP = D.PKEMP AND N.NUMSUB = D.NUMSUB"))
        + QStringLiteral(" AND N.VALOR > 0\r\nUNION ALL\r\n") + colunasDocumento("DOCUMENTOS FISCAIS DA LIQUIDAÇÃO")
        + QStringLiteral("CAST(F.TIPODOC AS VARCHAR(2)), CAST(F.NUMDOC AS VARCHAR(15)), A.NEMPG, D.NUMSUB,\r\n"
                         "F.TIPOSERIE, ")
        + serie(QStringLiteral("F.SERIE"))
        + QStringLiteral(", F.DATADOC, CAST(F.VALORDOC AS NUMERIC(18,2))\r\n")
        + comDocumento(QStringLiteral("INNER JOIN VIEWLIQ_DOCFISCAL F ON F.PKEMP = D.PKEMP AND F.NUMSUB = D.NUMSUB"))
        + QStringLiteral(" AND F.VALORDOC > 0 AND F.TIPODOC <> 1\r\nUNION ALL\r\n") + colunasDocumento("LIQUIDAÇÕES")
        + tipoDocumentoDaLiquidacao
        + QStringLiteral(",\r\nCAST(A.NEMPG AS VARCHAR(20)), A.NEMPG, D.NUMSUB, '99', 'NINF', D.DATAE, "
                         "CAST(D.VADEM AS NUMERIC(18,2))\r\n")
        + liquidacoesDoMes(v, QStringLiteral("D"))
        + QStringLiteral(" AND D.VADEM > 0\r\n"
                         "AND NOT EXISTS (SELECT 1 FROM NOTA N WHERE N.PKEMP = D.PKEMP AND N.NUMSUB = D.NUMSUB)\r\n"
                         "AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL F WHERE F.PKEMP = D.PKEMP AND "
                         "F.NUMSUB = D.NUMSUB AND F.TIPODOC <> 1)\r\n"
                         "ORDER BY 2, 1, 5, 6");
}

// ---------------------------------------------------------------- items and reversals

// The liquidated items the numbering stored for the month, with their liquidation's sequence
// and value and their commitment's number. In item order, so a rerun writes the same file.
QString sqlLiquidacaoQuantitativa(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT Q.*, V.LIQSEQ_ORDCRONOL AS SEQLIQ, CAST(V.VADEM AS NUMERIC(18,2)) AS VALOR, A.NEMPG\r\n"
                          "FROM PR_VIEWLIQ_QUANT Q\r\n"
                          "INNER JOIN VIEWLIQ V ON V.PKEMP = Q.PKEMP AND V.NUMSUB = Q.NUMSUB\r\n"
                          "INNER JOIN DESPES A ON A.PKEMP = Q.PKEMP")
        + linhasDoMes(v, QStringLiteral("Q"), v.mes) + QStringLiteral("\r\nORDER BY Q.SEQ");
}

// The month's reversals (A, negative) of liquidations (E) with the sequence of each.
QString sqlEstornoLiquidacao(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT D.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM D.DATAE) AS ANO, "
                          "E.LIQSEQ_ORDCRONOL AS SEQORIG,\r\nEXTRACT(YEAR FROM E.DATAE) AS ANOORIG, D.DATAE, "
                          "CAST(D.VADEM * -1 AS NUMERIC(18,2)) AS VALOR\r\n")
        + liquidacoesDoMes(v, QStringLiteral("D"),
                           QStringLiteral("INNER JOIN VIEWLIQ E ON E.PKEMP = D.PKEMP AND E.NUMSUB = D.NUMSUBA\r\n"))
        + QStringLiteral(" AND D.VADEM < 0\r\nORDER BY D.LIQSEQ_ORDCRONOL");
}

// The documents of reversed liquidations the numbering stored for the month; TABELA says in the
// check's message where the document is kept.
QString sqlEstornoDocumentoFiscal(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT R.IDPESSOA, R.CODIGO, R.ANO, R.LIQSEQ, R.ANOLIQSEQ, R.TIPODOC, R.NRDOCUMENTO, "
                          "R.TIPOSERIE,\r\nR.DESCR_TIPOSERIE, CAST(R.VLESTORNO AS NUMERIC(18,2)) AS VLESTORNO, "
                          "R.PKEMP, R.NUMSUB, A.NEMPG,\r\n"
                          "CASE R.TABELA WHEN 'NOTA' THEN 'NOTAS DA LIQUIDAÇÃO'\r\n"
                          "  WHEN 'VIEWLIQ_DOCFISCAL' THEN 'DOCUMENTOS FISCAIS DA LIQUIDAÇÃO'\r\n"
                          "  ELSE 'LIQUIDAÇÕES' END AS TABELA\r\n"
                          "FROM PR_ESTORNODOCUMENTOFISCALLIQUID R\r\n"
                          "INNER JOIN DESPES A ON A.PKEMP = R.PKEMP")
        + linhasDoMes(v, QStringLiteral("R"), v.mes) + QStringLiteral("\r\nORDER BY R.CODIGO");
}

QString sqlEstornoLiquidacaoQuantitativa(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT Q.* FROM PR_VIEWLIQ_QUANTEST Q") + linhasDoMes(v, QStringLiteral("Q"), v.mes)
        + QStringLiteral("\r\nORDER BY Q.SEQ");
}

// A field left empty.
CampoLayout vazio()
{
    return comoLido(valorFixo(QString(), "S", 0));
}

} // namespace

void Liquidacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "Liquidacao", .assunto = assunto,
        .montarSql = sqlLiquidacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            campo("ANO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("DATAE", "DTRACO", 10),
            campo("LIQUIDANTE", "S", 15),
            campo("VALIQ", "V", 16),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::Liquidacao_MSG(cds); },
    });
}

void DocumentoFiscalLiquidacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "DocumentoFiscalLiquidacao", .assunto = assunto,
        .montarSql = sqlDocumentoFiscal,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            campo("ANO_LIQ", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("TipoDocumento", "S", 2),
            campo("NumDoc", "S", 50),
            campo("TIPOSERIE", "S", 2),
            campo("Serie", "S", 50),
            campo("DTLAN", "DTRACO", 10),
            campo("ValorNota", "V", 16),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::DocumentoFiscalLiquidacao_MSG(cds); },
    });
}

void LiquidacaoQuantitativaEmpenho(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "LiquidacaoQuantitativaEmpenho", .assunto = assunto,
        .montarSql = sqlLiquidacaoQuantitativa,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoComoLido("SEQ"),
            campo("ANO", "N", 4),
            campo("SEQLIQ", "N", 9),
            campo("ANO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CATEG_DESP", "S", 3),
            campo("OBJETO_DESP", "S", 9),
            campoComoLido("IDPESSOA_LIC"),
            campoComoLido("NUMPRO_LIC"),
            campoComoLido("ANO_LIC"),
            campoComoLido("MODALI_LIC"),
            campoComoLido("LOTE_LIC"),
            campoComoLido("ITEM_LIC"),
            campoComoLido("TIPODOC_VENCEDOR"),
            campoComoLido("DOC_VENCEDOR"),
            campoComoLido("UNIDMED"),
            campo("QTDE", "Q", 14),
            campo("VALOR", "V", 16),
            valorFixo("0", "V", 16),
            campo("HISTO_ITEM", "S", 1000),
            campoComoLido("SEQ_ENTRADA"),
            valorFixo(v.Mexer, "N", 4),
            valorFixo("0", "Q", 14),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::LiquidacaoQuantitativaEmpenho_MSG(cds); },
    });
}

void EstornoLiquidacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EstornoLiquidacao", .assunto = assunto,
        .montarSql = sqlEstornoLiquidacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            campo("ANO", "N", 4),
            campo("SEQORIG", "N", 9),
            campo("ANOORIG", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("DATAE", "DTRACO", 10),
            campo("VALOR", "V", 16),
        },
    });
}

void EstornoDocumentoFiscalLiquidacao(GeradorArquivos &g)
{
    escreverLayout(g, {
        .nome = "EstornoDocumentoFiscalLiquidacao", .assunto = assunto,
        .montarSql = sqlEstornoDocumentoFiscal,
        .campos = {
            campo("IDPESSOA", "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            campo("LIQSEQ", "N", 9),
            campo("ANOLIQSEQ", "N", 4),
            campo("IDPESSOA", "S", 7),
            campo("TIPODOC", "S", 2),
            campo("NRDOCUMENTO", "S", 50),
            campo("TIPOSERIE", "S", 2),
            campo("DESCR_TIPOSERIE", "S", 50),
            campo("VLESTORNO", "V", 16),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::EstornoDocumentoFiscalLiquidacao_MSG(cds); },
    });
}

void EstornoLiquidacaoQuantitativaEmpenho(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EstornoLiquidacaoQuantitativaEmpenho", .assunto = assunto,
        .montarSql = sqlEstornoLiquidacaoQuantitativa,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            campo("ANO", "N", 4),
            campo("SEQORIG", "N", 9),
            campo("ANOORIG", "N", 4),
            campo("QTDE", "N", 14),
            campo("VLITEM", "V", 16),
            campo("VLDESCO", "V", 16),
            vazio(),
            vazio(),
            valorFixo("0", "Q", 14),
            campo("MOTIVO", "S", 100),
        },
    });
}
