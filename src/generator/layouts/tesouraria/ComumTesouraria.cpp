/*
 * Builds the pieces the treasury and revenue writers share. The account clauses are appended to a
 * WHERE over DESCON under the alias the caller gives, while movimentosDoMes returns a whole query
 * for a table's rows of the run's entity, month and year. Each field builder wraps one source
 * column in calculado or calculadoComoLido. escreverComSaldoAnterior runs escreverLayout and only
 * then adds the balance query to the SQL record.
 */
#include "generator/layouts/tesouraria/ComumTesouraria.h"

#include "data/Sql.h"
#include "data/format/ContaMovimento.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"

namespace tesouraria {

const QString assunto = QStringLiteral("Tesouraria");
const QString assuntoTributario = QStringLiteral("Tributário");

QString naoCaixa(const QString &a)
{
    // COALESCE keeps an account without BALCO, which a bare NOT LIKE on null would drop.
    return QStringLiteral(" AND COALESCE(%1.BALCO, '') NOT LIKE '3111%'").arg(a);
}

QString contaDeMovimento(const QString &a)
{
    return naoCaixa(a) + QStringLiteral(" AND COALESCE(%1.BALCO, '') NOT LIKE '3114%'").arg(a);
}

QString abertaNoAno(const ValoresExecucao &v, const QString &a)
{
    // One arg fills %1 in both places. With Mexer '2014' the bound is '01.01.2014', so an account
    // closed on 31.12.2013 is left out and one closed during the year stays.
    return QStringLiteral(" AND (%1.DATA_ENCERRA IS NULL OR %1.DATA_ENCERRA >= ").arg(a)
        + sqlTexto(QStringLiteral("01.01.") + v.Mexer) + QStringLiteral(")");
}

QString movimentosDoMes(const ValoresExecucao &v, const QString &tabela, const QString &colunaAno)
{
    return QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE IDPESSOA = ") + sqlTexto(v.IDPESSOA)
        + QStringLiteral(" AND MES = ") + v.mes + QStringLiteral(" AND ") + colunaAno + QStringLiteral(" = ")
        + sqlTexto(v.Mexer);
}

CampoLayout campoIdentificadorConta(const QString &coluna, const ValoresExecucao &v, int tamanho)
{
    // The entity id is copied into the lambda, so the field does not reach back into v; a blank
    // account returns empty without calling Retorna_ContaCMovimento.
    const QString IDPESSOA = v.IDPESSOA;
    return calculado(
        {coluna},
        [IDPESSOA](const EntradasCampo &e) {
            if (e[0].trimmed().isEmpty())
                return QString();
            return Retorna_ContaCMovimento(DM().Conexao, IDPESSOA, e[0]);
        },
        "S", tamanho);
}

namespace {

bool informado(const QString &texto)
{
    const QString t = texto.trimmed();
    // " 0 " trims to "0" and counts as not set, just like a blank.
    return !t.isEmpty() && t != QLatin1String("0");
}

} // namespace

CampoLayout seInformado(const QString &coluna, QAnyStringView tipo, int tamanho)
{
    const TipoRet t = tipoRet(tipo);
    return calculadoComoLido({coluna}, [t, tamanho](const EntradasCampo &e) {
        return informado(e[0]) ? Ret(t, e[0], tamanho) : QString();
    });
}

CampoLayout valorSeInformado(const QString &coluna, const QString &valor, QAnyStringView tipo, int tamanho)
{
    // Formatted once when the field is built, so every row whose column is set gets the same text.
    const QString formatado = Ret(tipo, valor, tamanho);
    return calculadoComoLido({coluna}, [formatado](const EntradasCampo &e) {
        return informado(e[0]) ? formatado : QString();
    });
}

CampoLayout campoAparado(const QString &coluna, QAnyStringView tipo, int tamanho)
{
    return calculado({coluna}, [](const EntradasCampo &e) { return e[0].trimmed(); }, tipo, tamanho);
}

namespace {

QString sqlSaldoAnterior(const ValoresExecucao &v)
{
    // Sums the year's movements up to the run's month for each account and court account. Credits
    // 500 and debits 800 give DIF -300 and TIPO 'D'; equal sums give 'X'.
    return QStringLiteral(
               "SELECT A.CONTA, A.BALCO_TCE, SUM(A.DEBIT) AS DEBIT, SUM(A.CREDI) AS CREDI,\r\n"
               "SUM(A.CREDI) - SUM(A.DEBIT) AS DIF,\r\n"
               "CASE WHEN SUM(A.CREDI) - SUM(A.DEBIT) > 0 THEN 'C' WHEN SUM(A.CREDI) - SUM(A.DEBIT) = 0 THEN 'X' "
               "ELSE 'D' END AS TIPO\r\n"
               "FROM PR_MOVIMENTODIARIOBANCO A\r\nWHERE A.IDPESSOA = ")
        + sqlTexto(v.IDPESSOA) + QStringLiteral(" AND A.ANO = ") + sqlTexto(v.Mexer) + QStringLiteral(" AND A.MES <= ")
        + v.mes + QStringLiteral("\r\nGROUP BY A.CONTA, A.BALCO_TCE");
}

} // namespace

void escreverComSaldoAnterior(GeradorArquivos &g, const Layout &layout)
{
    // The layout's query reaches the record only when its file is written.
    const qsizetype antes = g.Memo.size();
    escreverLayout(g, layout);
    // A grown Memo marks the file as written; a stopped run (PararProgresso 1) adds nothing.
    if (g.Memo.size() != antes && g.PararProgresso != 1)
        g.SQL_MEMO(QStringLiteral("***** SALDO ANTERIOR DE CONTA CORRENTE ***** \n") + sqlSaldoAnterior(g.valores),
                   layout.nome);
}

} // namespace tesouraria
