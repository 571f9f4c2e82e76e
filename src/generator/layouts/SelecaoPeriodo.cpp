#include "generator/layouts/SelecaoPeriodo.h"

#include "data/Sql.h"
#include "generator/ValoresExecucao.h"

QString dataNoMes(const ValoresExecucao &v, const QString &coluna)
{
    return QStringLiteral(" AND EXTRACT(MONTH FROM %1) = ").arg(coluna) + v.mes
        + QStringLiteral(" AND EXTRACT(YEAR FROM %1) = ").arg(coluna) + sqlTexto(v.Mexer);
}

QString anoAnterior(const ValoresExecucao &v, const QString &coluna)
{
    return QStringLiteral(" AND EXTRACT(YEAR FROM %1) < ").arg(coluna) + sqlTexto(v.Mexer);
}

QString entidadeDaExecucao(const ValoresExecucao &v, const QString &aliasEmpresa)
{
    return aliasEmpresa + QStringLiteral(".CODAUDESP = ") + sqlTexto(v.IDPESSOA);
}
