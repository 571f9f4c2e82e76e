// The chart of accounts (each account sent once), the monthly movement of the accounts and the
// opening balances of the deposit and realizable accounts.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace contabilidade;

namespace {

// ---------------------------------------------------------------- PlanoContabil

// The accounts not sent yet. A synthetic account (TIPO other than 'A') sends the nature,
// information group and financial indicator of its totals (the _T columns). Ordered by account,
// so that a rerun of the month writes the same file.
const QString sqlPlanoContabil = QStringLiteral(
    "SELECT A.BALCO, A.TITCO AS NOME, A.ESCRITURACAO, A.TIPO_CONTROLE,\r\n"
    "CASE WHEN A.TIPO = 'A' THEN A.D_C ELSE A.D_C_T END AS D_C,\r\n"
    "CASE WHEN A.TIPO = 'A' THEN A.GRUPO ELSE A.GRUPO_T END AS NATUR_INFO,\r\n"
    "CASE WHEN A.TIPO = 'A' THEN A.IDENTIFICADOR_SUP_FINAN ELSE A.ISF_T END AS SUPFINAN\r\n"
    "FROM CONPLA_TCE A\r\n"
    "WHERE COALESCE(A.ENVIADO_TCE, 'N') <> 'S'\r\n"
    "ORDER BY A.BALCO");

// ---------------------------------------------------------------- MovimentoContabilMensal

QString sqlMovimentoContabilMensal(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT A.IDPESSOA, A.BALCO, A.ANO, A.MES, A.TIPOMOV, A.ISF, A.TIPOVARIA,\r\n"
                          "CAST(SUM(A.DEBIT) AS NUMERIC(14,2)) AS DEBIT, CAST(SUM(A.CREDI) AS NUMERIC(14,2)) AS CREDI\r\n"
                          "FROM PR_DIARIOCONTABILIDADE A")
        + linhasDoMes(v, QStringLiteral("A"), mesDoDiario(v))
        + QStringLiteral("\r\nGROUP BY A.IDPESSOA, A.BALCO, A.ANO, A.MES, A.TIPOMOV, A.ISF, A.TIPOVARIA");
}

// ---------------------------------------------------------------- opening balances

// The balances of the year's opening entries (kinds 0 and 1) of the entity's accounts of
// `contas`, by source, account and creditor; the balance is the absolute value of debits minus
// credits.
QString sqlSaldoAnterior(const ValoresExecucao &v, const QString &contas)
{
    return QStringLiteral("SELECT A.VINCODIGO AS FONTE, A.BALCO, ") + semPontuacao(QStringLiteral("A.FORN_IDENT"))
        + QStringLiteral(" AS CNPJCREDOR,\r\n"
                         "CASE A.FORN_TIPO WHEN 1 THEN 3 WHEN 2 THEN 2 END AS TIPODOC,\r\n"
                         "ABS(CAST(SUM(A.DEBIT) AS NUMERIC(14,2)) - CAST(SUM(A.CREDI) AS NUMERIC(14,2))) AS SALDO\r\n"
                         "FROM CONDIA_TCE A\r\n"
                         "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.UG\r\n"
                         "INNER JOIN CONPLA_TCE P ON P.BALCO = A.BALCO\r\n"
                         "WHERE ")
        + entidadeDaExecucao(v) + QStringLiteral(" AND ") + v.mes
        + QStringLiteral(" = '01' AND EXTRACT(YEAR FROM A.DATAE) = ") + sqlTexto(v.Mexer)
        + QStringLiteral(" AND A.IE IN (0, 1)\r\nAND ") + contas
        + QStringLiteral(" AND P.IDENTIFICADOR_SUP_FINAN = 'F'\r\nGROUP BY 1, 2, 3, 4");
}

void escreverSaldoAnterior(GeradorArquivos &g, const QString &nome, const QString &contas,
                           bool (*verificar)(ClientDataSet &))
{
    if (!enviadoNaAbertura(g, nome))
        return;
    const ValoresExecucao &v = g.valores;
    const QString anoAnterior = QString::number(v.Mexer.toInt() - 1);
    escreverLayout(g, {
        .nome = nome, .assunto = assunto,
        .montarSql = [contas](const ValoresExecucao &valores) { return sqlSaldoAnterior(valores, contas); },
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoSEQ("S", 9),
            valorFixo(v.Mexer, "N", 4),
            campo("FONTE", "S", 5),
            valorFixo(anoAnterior, "N", 4),
            camposConta("BALCO"),
            valorFixo(v.Mexer, "N", 4),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campo("SALDO", "V", 16),
        },
        .verificacaoRegistro = verificar,
    });
}

} // namespace

void PlanoContabil(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "PlanoContabil", .assunto = assunto,
        .sql = sqlPlanoContabil,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            camposConta("BALCO"),
            valorFixo(v.Mexer, "N", 4),
            campo("NOME", "S", 100),
            campoComoLido("D_C"),
            campo("ESCRITURACAO", "S", 1),
            campoComoLido("NATUR_INFO"),
            campoComoLido("SUPFINAN"),
            campoComoLido("TIPO_CONTROLE"),
        },
        // An account is sent once: the mark leaves it out of later charts until it is cleared.
        .marcaEnvio = {.tabela = "CONPLA_TCE", .chave = {"BALCO"}, .colunas = {"BALCO"}},
    });
}

void MovimentoContabilMensal2014(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "MovimentoContabilMensal", .assunto = assunto,
        .montarSql = sqlMovimentoContabilMensal,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            camposConta("BALCO"),
            valorFixo(v.Mexer, "N", 4),
            campo("MES", "N", 2),
            campoComoLido("TIPOMOV"),
            campoComoLido("ISF"),
            campoComoLido("TIPOVARIA"),
            campo("DEBIT", "V", 16),
            campo("CREDI", "V", 16),
        },
    });
}

void SaldoExercicioAnteriorContaDeposito(GeradorArquivos &g)
{
    escreverSaldoAnterior(g, QStringLiteral("SaldoExercicioAnteriorContaDeposito"),
                          QStringLiteral("A.BALCO STARTING WITH '2188'"), TMSG::SaldoExercicioAnteriorContaDeposito_MSG);
}

void SaldoExercicioAnteriorRealizavel(GeradorArquivos &g)
{
    escreverSaldoAnterior(g, QStringLiteral("SaldoExercicioAnteriorRealizavel"),
                          QStringLiteral("A.BALCO STARTING WITH '1' AND SUBSTRING(A.BALCO FROM 1 FOR 3) NOT IN "
                                         "('111', '114')"),
                          TMSG::SaldoExercicioAnteriorRealizavel_MSG);
}
