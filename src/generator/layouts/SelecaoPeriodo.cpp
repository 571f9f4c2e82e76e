/*
 * Builds WHERE-clause fragments from the run's values: period filters that start with " AND ", an
 * entity test without it, and the commitment scope.
 */
#include "generator/layouts/SelecaoPeriodo.h"

#include "data/Sql.h"
#include "generator/ValoresExecucao.h"

QString dataNoMes(const ValoresExecucao &v, const QString &coluna)
{
    // A daily run filters by its date range, not by the calendar month.
    if (v.diario())
        return dataNoPeriodo(v, coluna);
    // v.mes is pasted as it stands, so it must already be a quoted SQL literal; the year goes
    // through sqlTexto.
    return QStringLiteral(" AND EXTRACT(MONTH FROM %1) = ").arg(coluna) + v.mes
        + QStringLiteral(" AND EXTRACT(YEAR FROM %1) = ").arg(coluna) + sqlTexto(v.Mexer);
}

// A timestamp column is compared by its day: a movement at 10:00 of the last day is in the range.
QString dataNoPeriodo(const ValoresExecucao &v, const QString &coluna)
{
    const QString dia = QStringLiteral("CAST(%1 AS DATE)").arg(coluna);
    return QStringLiteral(" AND ") + dia + QStringLiteral(" >= ") + sqlData(v.dataInicial) + QStringLiteral(" AND ") + dia
        + QStringLiteral(" <= ") + sqlData(v.dataFinal) + QStringLiteral(" AND EXTRACT(YEAR FROM %1) = ").arg(coluna)
        + sqlTexto(v.Mexer);
}

QString anoAnterior(const ValoresExecucao &v, const QString &coluna)
{
    return QStringLiteral(" AND EXTRACT(YEAR FROM %1) < ").arg(coluna) + sqlTexto(v.Mexer);
}

QString entidadeDaExecucao(const ValoresExecucao &v, const QString &aliasEmpresa)
{
    // It has no leading AND, because callers place it themselves, as empenhosDaEntidade does right
    // after WHERE.
    return aliasEmpresa + QStringLiteral(".CODAUDESP = ") + sqlTexto(v.IDPESSOA);
}

QString escopoDoEmpenho(const QString &desdis)
{
    return QStringLiteral(" AND (%1.EXTRA = 'N' OR (%1.EXTRA = 'S' AND %1.BALCO STARTING WITH '3211'))").arg(desdis);
}
