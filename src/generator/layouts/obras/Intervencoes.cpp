// The works registered in the month: the intervention itself, its asset, the commitments that
// pay it and the budget actions it serves.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/obras/ComumObras.h"
#include "generator/layouts/obras/LayoutsObras.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace obras;

namespace {

// ---------------------------------------------------------------- EmpenhoXIntervencao

// Commitments of element 51 issued in the month for a work, on a budget sheet or on an
// extra-budgetary sheet of account 3211.
QString sqlEmpenhoXIntervencao(const ValoresExecucao &v)
{
    // DISTINCT folds together the rows that several DESDIS lines with the same FICHA would repeat.
    // The conditions start with " AND" because deObras ends in the entity condition. "ORDER BY 2,
    // 1" sorts by the commitment's year and then its number.
    return QStringLiteral("SELECT DISTINCT A.NEMPG, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, D.SEQ_ORDCRO AS SEQOBRA, "
                          "D.ANO AS ANOOBRA\r\n")
        + deObras(v, QStringLiteral("INNER JOIN DESPES A ON A.CODOBRA = D.SEQUENCIAL\r\n"
                                    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\r\n"))
        + QStringLiteral(" AND A.ELEMENTO = '51' AND A.VADEM > 0")
        + escopoDoEmpenho(QStringLiteral("B"))
        + dataNoMes(v, QStringLiteral("A.DATAE")) + QStringLiteral("\r\nORDER BY 2, 1");
}

// ---------------------------------------------------------------- Intervencao

// The court's intervention kind from the work's category; the work kind and class from the two
// codes of TIPO ("1| 03"); the execution regime 1 for contracted works ("01 ..."), else 2.
QString sqlIntervencao(const ValoresExecucao &v)
{
    // The category's first two characters, trimmed, give the kind: "1" gives '2', "2" gives '1',
    // "4" gives '3', and anything else, including null, gives '4'. For TIPO "1| 03", POSITION('|')
    // is 2, so CLASSOBRA reads 2 characters from position 4, which is "03", and TIPOOBRA is "1|".
    // A REG_EXEC that does not start with "01", or is null, gives regime 2. IntervencaoXBem reuses
    // this query for CODBEM.
    return QStringLiteral("SELECT D.SEQUENCIAL, ") + chaveDaObra()
        + QStringLiteral(",\r\n"
                         "CASE TRIM(SUBSTRING(D.CATEGORIA FROM 1 FOR 2)) WHEN '1' THEN '2' WHEN '2' THEN '1' "
                         "WHEN '4' THEN '3' ELSE '4' END AS TIPO,\r\n"
                         "D.DESCRICAO AS NOME, D.DESCRICAO AS OBJETO, SUBSTRING(D.TIPO FROM 1 FOR 2) AS TIPOOBRA,\r\n"
                         "SUBSTRING(D.TIPO FROM POSITION('|' IN D.TIPO) + 2 FOR 2) AS CLASSOBRA,\r\n"
                         "COALESCE(D.QUANT, 0) AS DIMENSAO, COALESCE(SUBSTRING(D.UNIDADE FROM 1 FOR 2), '0') AS UNID,\r\n"
                         "CAST(COALESCE(D.VALOR, 0) AS NUMERIC(18,2)) AS VALOR, D.DATA, COALESCE(D.PRAZO, 0) AS PRAZO, "
                         "D.DATAINI,\r\n"
                         "CASE WHEN D.REG_EXEC STARTING WITH '01' THEN 1 ELSE 2 END AS REGIME, D.CODBEM\r\n")
        + deObras(v) + registradasNoMes(v) + QStringLiteral("\r\nORDER BY D.SEQ_ORDCRO");
}

// ---------------------------------------------------------------- AcaoXIntervencao

QString sqlAcaoXIntervencao(const ValoresExecucao &v)
{
    // E is a second alias of TABEMPRESA, here the entity of the PPA action. The left join keeps
    // actions that have no entity, with CODAUDESP_ACAO null. "ORDER BY 4, 2" sorts by the work's
    // sequence and then the action code.
    return QStringLiteral("SELECT DISTINCT E.CODAUDESP AS CODAUDESP_ACAO, P.CODACAO, P.CODLEI, D.SEQ_ORDCRO AS SEQOBRA, "
                          "D.ANO\r\n")
        + deObras(v, QStringLiteral("INNER JOIN CADOBRA_ACOES O ON O.CODOBRA = D.SEQUENCIAL\r\n"
                                    "INNER JOIN PPA_ACOES P ON P.CODACAO = O.CODACAO AND P.CODLEI = O.CODLEI\r\n"
                                    "LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.EMPRESA\r\n"))
        + registradasNoMes(v) + QStringLiteral("\r\nORDER BY 4, 2");
}

} // namespace

// The entity code opens two keys: the commitment's (number, year) and then the work's (sequence,
// year).
void EmpenhoXIntervencao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EmpenhoXIntervencao", .assunto = assunto,
        .montarSql = sqlEmpenhoXIntervencao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQOBRA", "N", 4),
            campo("ANOOBRA", "N", 4),
        },
    });
}

void Intervencao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // camposObra expands into the three fields that open the line: entity, SEQ and ANO. Each
    // record is then passed to Intervencao_MSG.
    escreverLayout(g, {
        .nome = "Intervencao", .assunto = assunto,
        .montarSql = sqlIntervencao,
        .campos = {
            camposObra(v),
            comoLido(valorFixo(QStringLiteral("1"), "S", 0)),
            campo("TIPO", "S", 1),
            campo("NOME", "S", 100),
            campo("TIPOOBRA", "S", 1),
            campo("CLASSOBRA", "S", 2),
            campo("OBJETO", "S", 250),
            campo("DIMENSAO", "V", 8),
            campo("UNID", "S", 3),
            campo("VALOR", "V", 16),
            campo("DATA", "DTRACO", 10),
            campo("PRAZO", "N", 4),
            campo("DATAINI", "DTRACO", 10),
            campo("REGIME", "S", 1),
        },
        .verificacaoRegistro = TMSG::Intervencao_MSG,
    });
}

// Because it reuses sqlIntervencao, this layout covers the same works in the same order as
// Intervencao, but writes only the work's key and its CODBEM.
void IntervencaoXBem(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "IntervencaoXBem", .assunto = assunto,
        .montarSql = sqlIntervencao,
        .campos = {
            camposObra(v),
            campo("CODBEM", "N", 10),
        },
    });
}

void AcaoXIntervencao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The work's year here comes from the query's ANO column and is written as text ("S"), while
    // SEQOBRA is numeric.
    escreverLayout(g, {
        .nome = "AcaoXIntervencao", .assunto = assunto,
        .montarSql = sqlAcaoXIntervencao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODAUDESP_ACAO", "S", 7),
            campo("CODACAO", "N", 4),
            campoCodigoLeiAto("CODLEI", "PPA_CADASTRO", v.Mexer, "S", 7),
            campo("SEQOBRA", "N", 4),
            campo("ANO", "S", 4),
        },
    });
}
