// The movements of the assets and the commitments that bought them. Movements carry the
// numbers the chronological update gave them (PT_MOVBEM.SEQ_ORDCRO, and SEQ_EMPENHOEST for the
// reversals of commitments): the writers read them and never number anything.
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"

using namespace patrimonio;

namespace {

// ---------------------------------------------------------------- MovimentacaoBem

// The court's operation of a movement: incorporation 2, transfer in 10 or out 11, revaluation
// up 23 or down 24, write-off by the reason's court code.
const QString TIPOOPER = QStringLiteral(
    "CASE WHEN M.TIPO_MOV = 'A' THEN '2'\r\n"
    "WHEN M.TIPO_MOV = 'T' AND M.INCORPORA_MOV = 'S' THEN '10' WHEN M.TIPO_MOV = 'T' THEN '11'\r\n"
    "WHEN M.TIPO_MOV = 'R' AND M.VALOR_MOV >= 0 THEN '23' WHEN M.TIPO_MOV = 'R' THEN '24'\r\n"
    "WHEN M.TIPO_MOV = 'B' THEN B.CODIGO_TCE_BAI END");

// The value goes without its sign; it stays an exact amount, and a movement without a value
// sends zero (an empty amount would stop the run).
QString sqlMovimentacao(const ValoresExecucao &v)
{
    // Gives one row per movement in the month, numbered by SEQ_ORDCRO and ordered by it. A
    // revaluation of -150.00 gives TIPOOPER '24' and VALOR 150.00, so the sign survives only in
    // the operation; a TIPO_MOV other than A, T, R or B gives a null TIPOOPER. The three LEFT
    // JOINs keep a movement with no type, write-off reason or bid, leaving DESCR, NUMPRO, MODALI
    // and ANOLIC null while TEMLICITACAO says 'N'. Assets whose ENVIATCE_PAT is set to anything
    // but 'S' are left out; null counts as sent.
    return QStringLiteral("SELECT M.SEQ_ORDCRO AS SEQ, EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, A.SEQ_TCE,\r\n") + TIPOOPER
        + QStringLiteral(" AS TIPOOPER,\r\nM.DATA_MOV, TM.DESCRICAO_TMV AS DESCR, ABS(COALESCE(M.VALOR_MOV, 0)) AS VALOR,\r\n"
                         "CASE WHEN M.NUMLIC_MOV IS NULL THEN 'N' ELSE 'S' END AS TEMLICITACAO,\r\n"
                         "L.NUMPRO, ")
        + licitacoes::MODALI(QStringLiteral("L.LICIT"))
        + QStringLiteral(" AS MODALI, L.ANO AS ANOLIC, A.CODIGO_CPL_PAT\r\n")
        + deMovimentos(v, QStringLiteral("LEFT JOIN PT_TIPOMOV TM ON TM.CODIGO_TMV = M.TIPO_MOV\r\n"
                                         "LEFT JOIN PT_CADBAI B ON B.CODIGO_BAI = M.CODIGO_BAI_MOV\r\n"
                                         "LEFT JOIN CADLIC L ON L.NUMLIC = M.NUMLIC_MOV\r\n"))
        + QStringLiteral(" AND (A.ENVIATCE_PAT = 'S' OR A.ENVIATCE_PAT IS NULL)") + dataNoMes(v, QStringLiteral("M.DATA_MOV"))
        + QStringLiteral("\r\nORDER BY M.SEQ_ORDCRO");
}

// ---------------------------------------------------------------- commitments of the assets

// The commitment's year as the link gives it, or the asset's acquisition year.
const QString ANO_EMPENHO = QStringLiteral("COALESCE(E.ANOEMP_PTE, EXTRACT(YEAR FROM A.DATAE_PAT)) AS ANO_EMPENHO");
// Shared by both commitment queries: only links that carry a commitment number and whose expense
// has element 51, 52 or 61 pass.
const QString elementosDeBens = QStringLiteral(" AND E.NEMPG_PTE IS NOT NULL AND D.ELEMENTO IN ('51', '52', '61')");

// No entity condition: the asset's entity goes in the line.
QString sqlEmpenhoBem(const ValoresExecucao &v)
{
    // Takes only incorporations ('A') with a positive value; DISTINCT folds rows that repeat every
    // selected column. CODAUDESP is null when the asset's entity has no TABEMPRESA row, and ORDER
    // BY 1 sorts by SEQ.
    return QStringLiteral("SELECT DISTINCT M.SEQ_ORDCRO AS SEQ, EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, "
                          "E.NEMPG_PTE AS NRO_EMPENHO,\r\n")
        + ANO_EMPENHO
        + QStringLiteral(", T.CODAUDESP\r\n"
                         "FROM PT_MOVBEM M\r\n"
                         "INNER JOIN PT_CADPAT A ON A.CODIGO_PAT = M.CODIGO_PAT_MOV\r\n"
                         "INNER JOIN PT_CADPAT_EMPEN E ON E.CODIGO_PAT_PTE = A.CODIGO_PAT\r\n"
                         "INNER JOIN DESPES D ON D.PKEMP = E.PKEMP_PTE\r\n"
                         "LEFT JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA_PAT\r\n"
                         "WHERE M.TIPO_MOV = 'A' AND M.VALOR_MOV > 0")
        + elementosDeBens + dataNoMes(v, QStringLiteral("M.DATA_MOV")) + QStringLiteral("\r\nORDER BY 1");
}

// Reversals (D, negative) of commitments linked to an asset, with the asset's incorporation.
QString sqlEstornoEmpenhoBem(const ValoresExecucao &v)
{
    // Starts from the expense: its PKEMPA must be a commitment linked to an asset, and only a
    // negative VADEM passes, so VALOR turns -200.00 into 200.00. The incorporation is a LEFT JOIN,
    // so a reversal on an asset with no 'A' movement is still written, with SEQ and ANO null. The
    // period is taken on the reversal's date D.DATAE, not the movement's, and rows go by CODAUDESP
    // and then SEQEST.
    return QStringLiteral("SELECT DISTINCT E.SEQ_EMPENHOEST AS SEQEST, EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, "
                          "M.SEQ_ORDCRO AS SEQ,\r\nE.NEMPG_PTE AS NRO_EMPENHO, ")
        + ANO_EMPENHO
        + QStringLiteral(", T.CODAUDESP, D.DATAE,\r\n"
                         "CAST(-D.VADEM AS NUMERIC(18,2)) AS VALOR, SUBSTRING(D.PRODU FROM 1 FOR 250) AS PRODU\r\n"
                         "FROM DESPES D\r\n"
                         "INNER JOIN PT_CADPAT_EMPEN E ON E.PKEMP_PTE = D.PKEMPA\r\n"
                         "INNER JOIN PT_CADPAT A ON A.CODIGO_PAT = E.CODIGO_PAT_PTE\r\n"
                         "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA_PAT\r\n"
                         "LEFT JOIN PT_MOVBEM M ON M.CODIGO_PAT_MOV = A.CODIGO_PAT AND M.TIPO_MOV = 'A'\r\n"
                         "WHERE ")
        + entidadeDaExecucao(v) + QStringLiteral(" AND D.VADEM < 0") + elementosDeBens
        + dataNoMes(v, QStringLiteral("D.DATAE")) + QStringLiteral("\r\nORDER BY T.CODAUDESP, 1");
}

} // namespace

// The fixed 'N', the seven blanks and the run's year are wrapped in comoLido with size 0 instead
// of taking a type and width like the other fields; camposConta takes the asset's account column
// CODIGO_CPL_PAT.
void MovimentacaoBem(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("MovimentacaoBem")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "MovimentacaoBem", .assunto = assunto,
        .montarSql = sqlMovimentacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "S", 15),
            campo("ANO", "N", 4),
            campo("SEQ_TCE", "S", 10),
            campo("TIPOOPER", "S", 2),
            campo("DATA_MOV", "DTRACO", 10),
            campo("DESCR", "S", 250),
            campo("VALOR", "V", 16),
            comoLido(valorFixo(QStringLiteral("N"), "S", 0)),
            comoLido(valorFixo(QStringLiteral("       "), "S", 0)),
            campoComoLido("TEMLICITACAO"),
            campo("NUMPRO", "S", 9),
            campo("MODALI", "S", 2),
            campo("ANOLIC", "N", 4),
            camposConta("CODIGO_CPL_PAT"),
            comoLido(valorFixo(v.Mexer, "S", 0)),
        },
    });
}

// SEQ and ANO tie each commitment to its incorporation in MovimentacaoBem; here SEQ goes as type
// N, where the movement writes it as S.
void EmpenhoBemPatrimonial(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("EmpenhoBemPatrimonial")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EmpenhoBemPatrimonial", .assunto = assunto,
        .montarSql = sqlEmpenhoBem,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 15),
            campo("ANO", "N", 4),
            campo("NRO_EMPENHO", "N", 9),
            campo("ANO_EMPENHO", "N", 4),
            campo("CODAUDESP", "N", 7),
        },
    });
}

// ANO is written twice from the one column, so both the reversal's year and the incorporation's
// year come from the movement's date, not from D.DATAE.
void EstornoEmpenhoBemPatrimonial(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("EstornoEmpenhoBemPatrimonial")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EstornoEmpenhoBemPatrimonial", .assunto = assunto,
        .montarSql = sqlEstornoEmpenhoBem,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQEST", "N", 15),
            campo("ANO", "N", 4),
            campo("SEQ", "N", 15),
            campo("ANO", "N", 4),
            campo("NRO_EMPENHO", "N", 9),
            campo("ANO_EMPENHO", "N", 4),
            campo("CODAUDESP", "N", 7),
            campo("DATAE", "DTRACO", 10),
            campo("VALOR", "V", 16),
            campo("PRODU", "S", 250),
        },
    });
}
