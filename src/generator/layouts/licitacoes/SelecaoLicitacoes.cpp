/*
 * Builds the WHERE fragments and column expressions of the procurement queries as plain SQL text
 * that callers splice into their own statements. selecaoLicitacoes picks between the two selection
 * forms by REENVIO, and both forms read the marked processes through lista. MODALI turns a fixed
 * keyword table into one CASE expression. Only v.Mexer and v.IDPESSOA pass through sqlTexto; every
 * other value is inserted as given.
 */
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"

#include "data/Sql.h"
#include "generator/ValoresExecucao.h"
#include "generator/layouts/SelecaoPeriodo.h"

#include <utility>

namespace licitacoes {

namespace {

// The run builds LICITACAO_SEL from integer keys; a run that did not build it sends none.
QString lista(const ValoresExecucao &v)
{
    // A blank or whitespace-only LICITACAO_SEL becomes "0", so the clause reads "NUMLIC IN (0)"
    // instead of the invalid "IN ()", and it then matches only a process numbered 0.
    return v.LICITACAO_SEL.trimmed().isEmpty() ? QStringLiteral("0") : v.LICITACAO_SEL;
}

// The keywords of the modality text, in the order they are tried.
const std::pair<const char *, int> palavrasModalidade[] = {
    {"CONVITE", 1}, {"TOMADA", 2}, {"CONCORR", 3}, {"CONCURSO", 4},
    {"LEILÃO", 5},  {"PREGÃO", 6}, {"DISPEN", 7},  {"INEXIGIB", 8},
};

} // namespace

QString selecaoMes(const ValoresExecucao &v, const QString &alias, FormaMes forma)
{
    // A daily run swaps the month and year tests for the date range, and `forma` is ignored there.
    if (v.diario())
        return dataNoPeriodo(v, alias + QStringLiteral(".DATAE"));
    // v.mes goes in as is, so it must already be valid SQL: a literal for Igual, or a list the IN
    // accepts for Em.
    const QString mes = forma == FormaMes::Igual ? QStringLiteral(" = ") + v.mes
                                                 : QStringLiteral(" IN (") + v.mes + QStringLiteral(") ");
    // The year is compared with v.Mexer as a quoted text literal, for example EXTRACT(YEAR FROM
    // A.DATAE) = '2014'.
    return QStringLiteral(" AND EXTRACT(MONTH FROM %1.DATAE)").arg(alias) + mes
        + QStringLiteral(" AND EXTRACT(YEAR FROM %1.DATAE) = ").arg(alias) + sqlTexto(v.Mexer);
}

QString selecaoMesOuLista(const ValoresExecucao &v, const QString &alias, const QString &extra, FormaMes forma)
{
    // In a daily run the OR follows the date-range clause in the same way, so marked processes
    // outside the range are still taken.
    return selecaoMes(v, alias, forma) + QStringLiteral(" OR (%1.NUMLIC IN (").arg(alias) + lista(v)
        + QStringLiteral(")") + extra + QStringLiteral(") ");
}

QString selecaoLista(const ValoresExecucao &v, const QString &alias, const QString &extra)
{
    return QStringLiteral(" AND (%1.NUMLIC IN (").arg(alias) + lista(v) + QStringLiteral(")") + extra
        + QStringLiteral(") ");
}

QString selecaoLicitacoes(const ValoresExecucao &v, const QString &alias, const QString &extra, FormaMes forma)
{
    // Only the REENVIO flag decides the form; `forma` matters only in the month-or-list path.
    return v.REENVIO ? selecaoLista(v, alias, extra) : selecaoMesOuLista(v, alias, extra, forma);
}

QString entidade(const ValoresExecucao &v, const QString &aliasEmpresa)
{
    return aliasEmpresa + QStringLiteral(".CODAUDESP = ") + sqlTexto(v.IDPESSOA);
}

QString MODALI(const QString &licit, bool comoTexto)
{
    QString r = QStringLiteral("CASE");
    // SQL takes the first WHEN that matches, so the table order sets precedence: a text holding
    // both "PREGÃO" and "DISPEN" gives 6.
    for (const auto &[palavra, codigo] : palavrasModalidade) {
        const QString valor = comoTexto ? QStringLiteral("'%1'").arg(codigo) : QString::number(codigo);
        // "%%2%" keeps the outer percent signs, so CONVITE yields LIKE '%CONVITE%'; fromUtf8 keeps
        // the accents of LEILÃO and PREGÃO intact.
        r += QStringLiteral(" WHEN %1 LIKE '%%2%' THEN %3").arg(licit, QString::fromUtf8(palavra), valor);
    }
    return r + QStringLiteral(" END");
}

QString TIPODOC(const QString &desfor)
{
    return QStringLiteral("CASE %1.CODTIP WHEN 1 THEN 3 WHEN 2 THEN 2 END").arg(desfor);
}

QString CNPJCREDOR(const QString &desfor)
{
    return semPontuacao(desfor + QStringLiteral(".INSMF"));
}

QString ultimaSessao(const QString &prolics)
{
    // The correlated subquery reuses the `prolics` alias for both NUMLIC and SESSAO, so it keeps
    // only the rows of the highest session of each process.
    return QStringLiteral("%1.SESSAO = (SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = %1.NUMLIC)")
        .arg(prolics);
}

QString quantidade(const QString &coluna)
{
    return QStringLiteral("CASE WHEN COALESCE(%1, 0) = 0 THEN '1' ELSE CAST(%1 AS NUMERIC(18,3)) END").arg(coluna);
}

std::vector<CampoLayout> camposProcesso(const ValoresExecucao &v, const QString &ano)
{
    // The caller's query must expose columns named NUMPRO, MODALI and the one in `ano`; IDPESSOA
    // comes from the run, not from the query.
    return {valorFixo(v.IDPESSOA, "S", 7), campo(QStringLiteral("NUMPRO"), "S", 9), campo(ano, "N", 4),
            campo(QStringLiteral("MODALI"), "S", 2)};
}

} // namespace licitacoes
