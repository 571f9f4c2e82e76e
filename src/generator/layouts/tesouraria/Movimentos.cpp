// The daily movements of the cash and bank accounts as the chronological update numbered them,
// their reversals, and the monthly totals of each bank account.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/tesouraria/ComumTesouraria.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"

using namespace tesouraria;

namespace {

// The bank account (C) of the movements and its entity (T), for the movements of the month
// (`colunaData`), bank accounts only.
QString contaDoMovimento(const ValoresExecucao &v, const QString &colunaData)
{
    // The caller's movement table must be aliased M, since the join reads M.CONTA. colunaData
    // picks the date that must fall in the month; the reversal branch passes E.DTLAN, so a
    // reversal dated this month counts even when its original movement is from an earlier month.
    return QStringLiteral("INNER JOIN DESCON C ON C.CONTA = M.CONTA\r\nINNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA\r\n"
                          "WHERE ")
        + entidadeDaExecucao(v) + naoCaixa(QStringLiteral("C")) + dataNoMes(v, colunaData);
}

// The month's bank movements and their reversals (each on the account of the movement it
// reverses), summed by account, month and the account's court plan account.
QString sqlMovimentoMensal(const ValoresExecucao &v)
{
    // Each branch is grouped and the outer query groups again, so movement and reversal sums for
    // the same CONTA, MES and BALCO_TCE end up in one row. UNION ALL keeps both branch rows even
    // when equal and the outer SUM adds them: debits of 100 in movements and 30 in reversals give
    // DEBIT 130. A reversal takes the CONTA and BALCO_TCE of its original movement, matched on
    // ORDCAIREG and IDPESSOA, but its own MES.
    return QStringLiteral("SELECT X.CONTA, X.MES, X.BALCO_TCE, SUM(X.DEBIT) AS DEBIT, SUM(X.CREDI) AS CREDI FROM (\r\n"
                          "SELECT M.CONTA, M.MES, C.BALCO_TCE, SUM(M.DEBIT) AS DEBIT, SUM(M.CREDI) AS CREDI\r\n"
                          "FROM PR_MOVIMENTODIARIOBANCO M\r\n")
        + contaDoMovimento(v, QStringLiteral("M.DTLAN"))
        + QStringLiteral("\r\nGROUP BY 1, 2, 3\r\nUNION ALL\r\n"
                         "SELECT M.CONTA, E.MES, C.BALCO_TCE, SUM(E.DEBIT) AS DEBIT, SUM(E.CREDI) AS CREDI\r\n"
                         "FROM PR_MOVIMENTODIARIOBANCOEST E\r\n"
                         "INNER JOIN PR_MOVIMENTODIARIOBANCO M ON M.ORDCAIREG = E.ORDCAIREG_ORIG AND M.IDPESSOA = E.IDPESSOA\r\n")
        + contaDoMovimento(v, QStringLiteral("E.DTLAN"))
        + QStringLiteral("\r\nGROUP BY 1, 2, 3\r\n) X\r\nGROUP BY 1, 2, 3\r\nORDER BY 1, 2, 3");
}

// A total as the court takes it: a value of width 16 without its sign.
CampoLayout totalSemSinal(const QString &coluna)
{
    // The value is formatted as type V of width 16 and every '-' is then removed, so a total of
    // -150 comes out like 150.
    return calculadoComoLido({coluna}, [](const EntradasCampo &e) {
        return Ret(TipoRet::V, e[0], 16).remove(QLatin1Char('-'));
    });
}

// The two reversal layouts have one form.
void escreverEstorno(GeradorArquivos &g, const QString &nome, const QString &tabela)
{
    // Each reversal names the movement it reverses through CODORIG and ANOORIG; rows come from
    // movimentosDoMes on the given table and are indexed by CODIGO.
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = nome, .assunto = assunto,
        .sql = movimentosDoMes(v, tabela),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO", "S", 15),
            campo("ANO", "N", 4),
            campo("CODORIG", "S", 10),
            campo("ANOORIG", "N", 4),
            campo("DTLAN", "DTRACO", 10),
            campo("CREDI", "V", 16),
            campo("DEBIT", "V", 16),
            campo("MOTIVO", "S", 250),
        },
        .indice = QStringLiteral("CODIGO"),
    });
}

} // namespace

void MovimentoDiarioCaixa(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Unlike the bank movements, this layout goes through escreverLayout and takes ANO from the
    // row.
    escreverLayout(g, {
        .nome = "MovimentoDiarioCaixa", .assunto = assunto,
        .sql = movimentosDoMes(v, QStringLiteral("PR_MOVIMENTODIARIOCAIXA")),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            camposContaTexto("BALCO_TCE"),
            campo("ANOAPLIC", "N", 4),
            campo("VINCODIGO", "S", 5),
            campo("DTLAN", "DTRACO", 10),
            campoAparado("TIPOOPER", "N", 2),
            campo("TIPODOCFINAN", "N", 2),
            campo("NUMDOC", "S", 20),
            campo("DTDOC", "DTRACO", 10),
            // The counterparts are sent only when the movement has them.
            seInformado("IDPESSOA_CONTRA", "S", 7),
            campo("CREDI", "V", 16),
            campo("DEBIT", "V", 16),
            camposContaTexto("BALCO_TCE_CONTRA"),
            valorSeInformado("BALCO_TCE_CONTRA", v.Mexer, "N", 4),
            seInformado("CONTACREDOR", "S", 9),
        },
        .indice = QStringLiteral("CODIGO"),
    });
}

void MovimentoDiarioContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Both year fields are the run's Mexer rather than a column of the row; the bank account goes
    // through campoIdentificadorConta and its plan account through camposConta.
    escreverComSaldoAnterior(g, {
        .nome = "MovimentoDiarioContaBancaria", .assunto = assunto,
        .sql = movimentosDoMes(v, QStringLiteral("PR_MOVIMENTODIARIOBANCO")),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO", "N", 10),
            valorFixo(v.Mexer, "N", 4),
            campoIdentificadorConta("CONTA", v),
            camposConta("BALCO_TCE"),
            valorFixo(v.Mexer, "N", 4),
            campo("DTLAN", "DTRACO", 10),
            campoAparado("TIPOOPER", "N", 2),
            campo("CREDI", "V", 16),
            campo("DEBIT", "V", 16),
        },
        .indice = QStringLiteral("CODIGO"),
    });
}

void MovimentoMensalContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // MES comes from the query, and CREDI and DEBIT go through totalSemSinal, so a negative
    // monthly sum is sent without its sign.
    escreverComSaldoAnterior(g, {
        .nome = "MovimentoMensalContaBancaria", .assunto = assunto,
        .montarSql = sqlMovimentoMensal,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoIdentificadorConta("CONTA", v),
            camposContaTexto("BALCO_TCE"),
            valorFixo(v.Mexer, "N", 4),
            campo("MES", "N", 2),
            valorFixo(v.Mexer, "N", 4),
            totalSemSinal("CREDI"),
            totalSemSinal("DEBIT"),
        },
    });
}

void EstornoMovimentoDiarioContaBancaria(GeradorArquivos &g)
{
    // Same writer as the cash reversals, on the bank reversal table.
    escreverEstorno(g, QStringLiteral("EstornoMovimentoDiarioContaBancaria"), QStringLiteral("PR_MOVIMENTODIARIOBANCOEST"));
}

void EstornoMovimentoDiarioCaixa(GeradorArquivos &g)
{
    escreverEstorno(g, QStringLiteral("EstornoMovimentoDiarioCaixa"), QStringLiteral("PR_MOVIMENTODIARIOCAIXAEST"));
}
