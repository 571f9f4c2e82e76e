// Balances: the opening balances of the bank accounts and of cash, from the journal's opening
// entries (opening package only), and the month-end balances of the bank statements.
#include "data/Sql.h"
#include "data/format/Funcoes.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/tesouraria/ComumTesouraria.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"

using namespace tesouraria;

namespace {

// The opening entries (kinds 0 and 1) of the fiscal year in the entity's journal (A), with the
// account of the court's plan (P) and the bank or cash account (C): the absolute balance of each
// group, its nature the plan account's.
QString saldoDeAbertura(const ValoresExecucao &v, const QString &colunas, const QString &juncoes,
                        const QString &condicoes)
{
    // colunas is pasted into SELECT, GROUP BY and ORDER BY, so it must be a plain column list
    // valid in all three; juncoes goes just before WHERE and must end with a line break. Each sum
    // is cast to NUMERIC(14,2) before the difference, and ABS drops the sign: debits of 500 and
    // credits of 800 give SALDO 300. Only entries whose DATAE is in year Mexer and whose account C
    // passes abertaNoAno enter.
    return QStringLiteral("SELECT ") + colunas
        + QStringLiteral(", P.D_C AS NATUR, A.BALCO,\r\n"
                         "ABS(CAST(SUM(A.DEBIT) AS NUMERIC(14,2)) - CAST(SUM(A.CREDI) AS NUMERIC(14,2))) AS SALDO\r\n"
                         "FROM CONDIA_TCE A\r\nINNER JOIN TABEMPRESA T ON T.EMPRESA = A.UG\r\n"
                         "INNER JOIN CONPLA_TCE P ON P.BALCO = A.BALCO\r\nINNER JOIN DESCON C ON C.CONTA = A.CONTA\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v) + QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ")
        + sqlTexto(v.Mexer) + QStringLiteral(" AND A.IE IN (0, 1)") + abertaNoAno(v, QStringLiteral("C")) + condicoes
        + QStringLiteral("\r\nGROUP BY ") + colunas + QStringLiteral(", P.D_C, A.BALCO\r\nORDER BY ") + colunas
        + QStringLiteral(", A.BALCO");
}

QString sqlSaldoAnteriorContaBancaria(const ValoresExecucao &v)
{
    // BALCO must start with 1111 but not 1111101, the prefix SaldoAnteriorCaixa takes, so the two
    // layouts share no plan account. The bank account must also pass anoAnterior on its opening
    // date, and the plan account be marked 'F' in IDENTIFICADOR_SUP_FINAN.
    return saldoDeAbertura(v, QStringLiteral("A.CONTA"), QString(),
                           QStringLiteral(" AND A.BALCO LIKE '1111%' AND A.BALCO NOT LIKE '1111101%'")
                               + anoAnterior(v, QStringLiteral("C.DTLAN"))
                               + QStringLiteral(" AND P.IDENTIFICADOR_SUP_FINAN = 'F'"));
}

QString sqlSaldoAnteriorCaixa(const ValoresExecucao &v)
{
    // Balances are grouped by VINCODIGO instead of account; the inner join needs VINGRUPO and
    // VINCODIGO both to match a VINCODIGO row, so entries without one are left out.
    return saldoDeAbertura(v, QStringLiteral("A.VINCODIGO"),
                           QStringLiteral("INNER JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO\r\n"),
                           QStringLiteral(" AND A.BALCO LIKE '1111101%'"));
}

// The statement balances the bank shows on the last day of the month, for the entity's bank
// accounts open in the fiscal year: kind 2 for investment accounts, 1 otherwise.
QString sqlSaldoMensalExtrato(const ValoresExecucao &v)
{
    const QString mes = v.mesSemAspas();
    // The date is built as day.month.year from PegaDia and the run's month and year, then passed
    // to CONCILIA as one literal through sqlTexto; if PegaDia gives "30" for month "06", the text
    // is "30.06." followed by Mexer.
    const QString ultimoDia = PegaDia(mes, v.Mexer.toInt()) + QLatin1Char('.') + mes + QLatin1Char('.') + v.Mexer;
    // Only CONCILIA rows of GRUPO 5 are summed, per CONTA and TIPOSALDO. TIPONAT is 'D' for a
    // positive sum, 'C' for a negative one and 'X' for zero, and SALDO is the absolute value: a
    // sum of -250.00 gives 'C' and 250.00.
    return QStringLiteral(
               "SELECT A.CONTA, CASE WHEN D.BALCO LIKE '3114%' THEN '2' ELSE '1' END AS TIPOSALDO,\r\n"
               "CASE WHEN SUM(A.SALDOBANCO) > 0 THEN 'D' WHEN SUM(A.SALDOBANCO) < 0 THEN 'C' ELSE 'X' END AS TIPONAT,\r\n"
               "CAST(ABS(SUM(A.SALDOBANCO)) AS NUMERIC(18,2)) AS SALDO\r\nFROM CONCILIA(")
        + sqlTexto(ultimoDia)
        + QStringLiteral(") A\r\nINNER JOIN DESCON D ON D.CONTA = A.CONTA\r\nINNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n"
                         "WHERE A.GRUPO = 5 AND ")
        + entidadeDaExecucao(v) + naoCaixa(QStringLiteral("D")) + abertaNoAno(v, QStringLiteral("D"))
        + QStringLiteral("\r\nGROUP BY 1, 2\r\nORDER BY 1, 2");
}

} // namespace

void SaldoAnteriorContaBancaria(GeradorArquivos &g)
{
    // Nothing is written when enviadoNaAbertura returns false.
    if (!enviadoNaAbertura(g, QStringLiteral("SaldoAnteriorContaBancaria")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "SaldoAnteriorContaBancaria", .assunto = assunto,
        .montarSql = sqlSaldoAnteriorContaBancaria,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoIdentificadorConta("CONTA", v),
            camposConta("BALCO"),
            valorFixo(v.Mexer, "N", 4),
            valorFixo(v.Mexer, "N", 4),
            campoComoLido("NATUR"),
            campo("SALDO", "V", 16),
        },
    });
}

void SaldoAnteriorCaixa(GeradorArquivos &g)
{
    if (!enviadoNaAbertura(g, QStringLiteral("SaldoAnteriorCaixa")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "SaldoAnteriorCaixa", .assunto = assunto,
        .montarSql = sqlSaldoAnteriorCaixa,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            camposConta("BALCO"),
            valorFixo(v.Mexer, "N", 4),
            valorFixo(v.Mexer, "N", 4),
            campo("VINCODIGO", "S", 5),
            campoComoLido("NATUR"),
            campo("SALDO", "V", 16),
        },
    });
}

void SaldoMensalExtratoBancario(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The month and year written are the run's own, not columns of the statement rows.
    escreverLayout(g, {
        .nome = "SaldoMensalExtratoBancario", .assunto = assunto,
        .montarSql = sqlSaldoMensalExtrato,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoIdentificadorConta("CONTA", v),
            campo("TIPOSALDO", "N", 2),
            valorFixo(v.mesSemAspas(), "N", 2),
            valorFixo(v.Mexer, "N", 4),
            campo("TIPONAT", "S", 1),
            campo("SALDO", "V", 16),
        },
    });
}
