#include "sequences/AcaoNaoCorrelacionada.h"

#include "data/dataset/ClientDataSet.h"
#include "sequences/PassosMembro.h"

namespace {

const QString rotulo = QStringLiteral("Ação Não Correlacionada.");
const QString textoLacuna = QStringLiteral("Ações");

// The actions of the entity that are not correlated with the budget; %1 joins the law.
const QString acoesNaoCorrelacionadas = QStringLiteral(
    " FROM PPA_ACOES A"
    " INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
    " INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA"
    " %1"
    " WHERE C.CODAUDESP = ? AND P.PPA <> P.LDO AND A.CODLEI_DIVERSAS IS NULL");

const QString leiDaAcao = QStringLiteral("INNER JOIN PPA_CADASTRO L ON L.CODLEI = A.CODLEI");
const QString leiDaAlteracao = QStringLiteral(
    "INNER JOIN PPA_ACAOALT T ON T.CODACAO = A.CODACAO INNER JOIN PPA_CADASTRO L ON L.CODLEI = T.CODLEI");

// The three parts: columns DT, CODACAO, CODLEI, TIPO, CODALT, SEQ; %1 is the month condition
// on the altering law ("= ?" or "< ?").
const QString parteNovas = QStringLiteral(
    "SELECT L.DTENVIO AS DT, A.CODACAO, A.CODLEI, 'NV' AS TIPO, 0 AS CODALT, A.SEQ_ORDCRO_NCORR AS SEQ")
    + acoesNaoCorrelacionadas.arg(leiDaAcao) + QStringLiteral(" AND L.MODULO IN ('PPA', 'LDO')");
const QString parteIncluidas = QStringLiteral(
    "SELECT L.DTINIALT AS DT, A.CODACAO, A.CODLEI, 'IN' AS TIPO, 0 AS CODALT, A.SEQ_ORDCRO_NCORR AS SEQ")
    + acoesNaoCorrelacionadas.arg(leiDaAcao)
    + QStringLiteral(" AND A.TIPO_LANC = 'IN' AND EXTRACT(MONTH FROM L.DTINIALT) %1");
const QString parteAlteradas = QStringLiteral(
    "SELECT L.DTINIALT AS DT, A.CODACAO, T.CODLEI, 'AL' AS TIPO, T.CODALT, T.SEQ_ORDCRO_NCORR AS SEQ")
    + acoesNaoCorrelacionadas.arg(leiDaAlteracao) + QStringLiteral(" AND EXTRACT(MONTH FROM L.DTINIALT) %1");

const QStringList atualizacoes = {
    QStringLiteral("UPDATE PPA_ACOES SET SEQ_ORDCRO_NCORR = ? WHERE CODACAO = ?"),
    QStringLiteral("UPDATE PPA_ACAOALT SET SEQ_ORDCRO_NCORR = ? WHERE CODALT = ?"),
};
enum { atualizaAcao, atualizaAlteracao };

// First earlier month with an included or altered action still without its number (0: none).
int mesSemNumero(ExecucaoSequencias &e)
{
    const QString partes = parteIncluidas.arg(QStringLiteral("< ?")) + QStringLiteral(" UNION ALL ")
                           + parteAlteradas.arg(QStringLiteral("< ?"));
    const QString sql = QStringLiteral("SELECT FIRST 1 EXTRACT(MONTH FROM X.DT) FROM (") + partes
                        + QStringLiteral(") X WHERE COALESCE(X.SEQ, 0) = 0 ORDER BY 1");
    return primeiroInteiro(e.conexao(), sql, {e.IDPESSOA, e.mes(), e.IDPESSOA, e.mes()});
}

// Highest number given before the month: new actions (all numbered in January) and the
// inclusions and alterations of earlier months.
int maiorAnterior(ExecucaoSequencias &e)
{
    const QString partes = parteNovas + QStringLiteral(" UNION ALL ") + parteIncluidas.arg(QStringLiteral("< ?"))
                           + QStringLiteral(" UNION ALL ") + parteAlteradas.arg(QStringLiteral("< ?"));
    const QString sql = QStringLiteral("SELECT MAX(COALESCE(X.SEQ, 0)) FROM (") + partes + QStringLiteral(") X");
    return primeiroInteiro(e.conexao(), sql, {e.IDPESSOA, e.IDPESSOA, e.mes(), e.IDPESSOA, e.mes()});
}

// The month's rows in date, action and law order (the type and the alteration break ties, so
// that a month run again gives the same numbers); new actions only in January.
std::vector<RegistroParaNumerar> registrosDoMes(ExecucaoSequencias &e)
{
    QString sql = parteIncluidas.arg(QStringLiteral("= ?")) + QStringLiteral(" UNION ALL ")
                  + parteAlteradas.arg(QStringLiteral("= ?"));
    Valores parametros{e.IDPESSOA, e.mes(), e.IDPESSOA, e.mes()};
    if (e.mes() == 1) {
        sql = parteNovas + QStringLiteral(" UNION ALL ") + sql;
        parametros.insert(parametros.begin(), e.IDPESSOA);
    }
    ClientDataSet cds = ClientDataSet::consultar(e.conexao(), sql, parametros);
    cds.definirIndice(QStringLiteral("DT;CODACAO;CODLEI;TIPO;CODALT"));
    const Campo acao = cds.campo(QStringLiteral("CODACAO")), tipo = cds.campo(QStringLiteral("TIPO")),
                alteracao = cds.campo(QStringLiteral("CODALT"));
    std::vector<RegistroParaNumerar> registros;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        if (tipo.comoTexto() == QLatin1String("AL"))
            registros.push_back({atualizaAlteracao, {alteracao.valor()}});
        else
            registros.push_back({atualizaAcao, {acao.valor()}});
    }
    return registros;
}

} // namespace

Numeracao ATUALIZA_ACAO_ORDCRON_NCORR(ExecucaoSequencias &execucao)
{
    if (fazVerificacaoLacuna(execucao, true))
        verificarLacuna(execucao, textoLacuna, mesSemNumero(execucao));
    const int inicio = numeroInicial(execucao, QString(), [&] { return maiorAnterior(execucao); });
    return numerarMes(execucao, rotulo, atualizacoes, registrosDoMes(execucao), inicio, QString());
}
