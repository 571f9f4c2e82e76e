// The revenue realized in the month by revenue code and source, with its deductions, and the
// reversals of revenue of the month.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"

using namespace contabilidade;

namespace {

// The revenue entries (RECEIT A) of the month on budget allocations (RECDIS `ficha`, reached
// through A's column `colunaFicha`) of the run's entity, whose revenue code does not begin with
// '95'; `juncoes`, the query's other joins. No year: the database holds one fiscal year.
QString receitasDoMes(const ValoresExecucao &v, const QString &ficha, const QString &colunaFicha,
                      const QString &juncoes)
{
    return QStringLiteral("FROM RECEIT A\r\n"
                          "INNER JOIN RECDIS %1 ON %1.FICHA = A.%2\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = %1.EMPRESA\r\n")
               .arg(ficha, colunaFicha)
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v)
        + QStringLiteral(" AND %1.EXTRA = 'N' AND SUBSTRING(%1.CODRE FROM 1 FOR 2) <> '95'").arg(ficha)
        + QStringLiteral(" AND EXTRACT(MONTH FROM A.DTLAN) = ") + v.mes + QStringLiteral("\r\n");
}

// The code sent for an allocation (B) of revenue code C: its own code when the code's origin is
// an analytic revenue code ('S'), the origin otherwise.
const QString codigoEnviado =
    QStringLiteral("CASE WHEN O.CODRE IS NULL THEN C.CODRE_ORIGEM ELSE B.CODRE END");

// The entries of the month of one sign (`sinal`: "> 0" or "< 0"), their sum multiplied by
// `fator`, by code, source and month.
QString realizacoes(const ValoresExecucao &v, const char *sinal, const char *fator)
{
    return QStringLiteral("SELECT ") + codigoEnviado
        + QStringLiteral(" AS CODRE, B.VINCODIGO AS FONTE, EXTRACT(MONTH FROM A.DTLAN) AS MES,\r\n"
                         "CAST(SUM(A.VAREC) * %1 AS NUMERIC(18,2)) AS VALOR\r\n")
              .arg(QLatin1String(fator))
        + receitasDoMes(v, QStringLiteral("B"), QStringLiteral("FICHA"),
                        QStringLiteral("INNER JOIN RECTAB C ON C.CODRE = B.CODRE\r\n"
                                       "LEFT JOIN RECTAB O ON O.CODRE = C.CODRE_ORIGEM AND O.TIPO = 'S'\r\n"))
        + QStringLiteral(" AND A.VAREC %1\r\nGROUP BY 1, 2, 3").arg(QLatin1String(sinal));
}

// The deductions of the month: the entries whose deduction allocation (D) belongs to the
// entity, under '9' and the deduction allocation's code from its second character on, with the
// source of the entry's own allocation (B) and the sum made negative.
QString deducoes(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT '9' || SUBSTRING(D.CODRE FROM 2) AS CODRE, B.VINCODIGO AS FONTE, "
                          "EXTRACT(MONTH FROM A.DTLAN) AS MES,\r\n"
                          "CAST(SUM(A.VAREC) * -1 AS NUMERIC(18,2)) AS VALOR\r\n")
        + receitasDoMes(v, QStringLiteral("D"), QStringLiteral("FICHADEDUZ"),
                        QStringLiteral("INNER JOIN RECDIS B ON B.FICHA = A.FICHA\r\n"))
        + QStringLiteral("GROUP BY 1, 2, 3");
}

void escreverRealizacao(GeradorArquivos &g, const QString &nome, std::function<QString(const ValoresExecucao &)> sql)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = nome, .assunto = assunto,
        .montarSql = std::move(sql),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("FONTE", "S", 5),
            camposCodigoReceita("CODRE"),
            valorFixo(v.Mexer, "N", 4),
            campo("MES", "N", 2),
            campo("VALOR", "V", 16),
        },
    });
}

} // namespace

void RealizacaoMensalReceitaFonte(GeradorArquivos &g)
{
    escreverRealizacao(g, QStringLiteral("RealizacaoMensalReceitaFonte"), [](const ValoresExecucao &v) {
        return realizacoes(v, "> 0", "1") + QStringLiteral("\r\nUNION ALL\r\n") + deducoes(v);
    });
}

void EstornoRealizacaoMensalReceitaFonte(GeradorArquivos &g)
{
    escreverRealizacao(g, QStringLiteral("EstornoRealizacaoMensalReceitaFonte"),
                       [](const ValoresExecucao &v) { return realizacoes(v, "< 0", "-1"); });
}
