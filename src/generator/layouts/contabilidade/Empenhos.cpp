// Commitments after their issue: those of earlier years inscribed at the opening, the
// procurement each commitment of the month comes from, and the commitment reversals.
#include "data/Sql.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"

using namespace contabilidade;

namespace {

// Read on the previous year's database: the balances of its commitments carried into this
// year, by commitment, year of the commitment and year of inscription (that database's year).
QString sqlInscricaoRAP(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT A.NEMPG, A.ANO_RESTO, K.MEXER AS ANOINSCR,\r\n"
                          "CAST(SUM(A.PROCESSADO) AS NUMERIC(18,2)) AS PROC, "
                          "CAST(SUM(A.NPROCESSADO) AS NUMERIC(18,2)) AS NPROC\r\n"
                          "FROM FRESPA A\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                          "CROSS JOIN CADCLI K\r\n"
                          "WHERE ")
        + entidadeDaExecucao(v) + QStringLiteral("\r\nGROUP BY A.NEMPG, A.ANO_RESTO, K.MEXER");
}

// Commitments of the month on budget allocations with the procurement process they name
// (CADLICITACAO, CADLIC) and the process's entity.
QString sqlEmpenhoXLicitacao(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT A.NEMPG, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, C.CODAUDESP AS "
                          "IDPESSOA_EMP,\r\nF.CODAUDESP AS IDPESSOA_LIC, E.NUMPRO, E.ANO AS ANOLIC, ")
        + licitacoes::MODALI(QStringLiteral("A.LICIT"), true)
        + QStringLiteral(" AS MODALI\r\n"
                         "FROM DESPES A\r\n"
                         "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\r\n"
                         "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA\r\n"
                         "INNER JOIN CADLICITACAO L ON L.NLICITACAO = A.NUMLIC\r\n"
                         "INNER JOIN CADLIC E ON E.NUMLIC = L.NUMLIC\r\n"
                         "INNER JOIN TABEMPRESA F ON F.EMPRESA = E.EMPRESA\r\n"
                         "WHERE B.EXTRA = 'N' AND A.VADEM > 0")
        + dataNoMes(v, QStringLiteral("A.DATAE")) + QStringLiteral(" AND ")
        + entidadeDaExecucao(v, QStringLiteral("C"));
}

// Reversals of the month (negative rows of DESPES A) with the commitment they reverse (D). The
// kind says whose allocation it is: 5 an earlier year's processed commitment, 6 an unprocessed
// one, 99 any other. Only a budget allocation keeps a text and a balance: what was committed
// before (SATUA, none counting as zero) less the amount reversed.
QString sqlEstornoEmpenho(const ValoresExecucao &v)
{
    return QStringLiteral(
               "SELECT B.EXTRA, A.DATAE, A.ESTORNOSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM A.DATAE) AS ANO, D.NEMPG,\r\n"
               "EXTRACT(YEAR FROM D.DATAE) AS ANOEMPENHO,\r\n"
               "CASE WHEN B.EXTRA = 'S' AND B.BALCO STARTING WITH '3211' THEN\r\n"
               "  CASE WHEN B.RPROC = 'S' THEN 5 ELSE 6 END ELSE 99 END AS TIPO_ESTORNO,\r\n"
               "CASE WHEN B.EXTRA = 'N' THEN SUBSTRING(A.PRODU FROM 1 FOR 250) ELSE '' END AS PRODU,\r\n"
               "CAST(SUM(A.VADEM) * -1 AS NUMERIC(18,2)) AS VADEM,\r\n"
               "CAST(CASE WHEN B.EXTRA = 'N' THEN COALESCE(SUM(A.SATUA), 0) + SUM(A.VADEM) ELSE 0 END AS NUMERIC(18,2)) "
               "AS SALDO\r\n"
               "FROM DESPES D\r\n")
        + empenhosDaEntidade(v, QStringLiteral("A.PKEMPA = D.PKEMP"))
        + QStringLiteral(" AND A.VADEM < 0") + dataNoMes(v, QStringLiteral("A.DATAE"))
        + QStringLiteral("\r\nGROUP BY 1, 2, 3, 4, 5, 6, 7, 8\r\nORDER BY 2, 3");
}

} // namespace

void InscricaoRAP(GeradorArquivos &g)
{
    if (!enviadoNaAbertura(g, QStringLiteral("InscricaoRAP")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "InscricaoRAP", .assunto = assunto,
        .montarSql = sqlInscricaoRAP,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANO_RESTO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("ANOINSCR", "N", 4),
            campo("PROC", "V", 16),
            campo("NPROC", "V", 16),
        },
        .consulta = &DM().QRAUX_ANT,
    });
}

void EmpenhoXLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EmpenhoXLicitacao", .assunto = assunto,
        .montarSql = sqlEmpenhoXLicitacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            campo("IDPESSOA_EMP", "N", 7),
            campo("IDPESSOA_LIC", "N", 7),
            campo("NUMPRO", "S", 9),
            campo("ANOLIC", "N", 4),
            campo("MODALI", "S", 2),
        },
    });
}

void EstornoEmpenho(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EstornoEmpenho", .assunto = assunto,
        .montarSql = sqlEstornoEmpenho,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 9),
            campo("ANO", "N", 4),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("TIPO_ESTORNO", "S", 2),
            campo("DATAE", "DTRACO", 10),
            campo("VADEM", "V", 16),
            campo("PRODU", "S", 250),
            campo("SALDO", "V", 16),
        },
    });
}
