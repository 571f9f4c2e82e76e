/*
 * Shared SQL pieces for the accounting layouts: the package's journal month, entity-filtered
 * commitment joins and one period's stored rows.
 */
#include "generator/layouts/contabilidade/ComumContabilidade.h"

#include "data/Sql.h"
#include "generator/ValoresExecucao.h"
#include "generator/layouts/SelecaoPeriodo.h"

namespace contabilidade {

const QString assunto = QStringLiteral("Contábil");

QString mesDoDiario(const ValoresExecucao &v)
{
    switch (v.pacote) {
    case PacoteMensal::AberturaExercicio: return QStringLiteral("'00'");
    case PacoteMensal::EncerramentoExercicio: return QStringLiteral("'13'");
    // A monthly remittance falls through to the run's month, which is already a quoted literal.
    case PacoteMensal::RemessaMensal: break;
    }
    return v.mes;
}

QString empenhosDaEntidade(const ValoresExecucao &v, const QString &juncao, const QString &juncoes)
{
    // juncao fills %1 before juncoes is appended, so a '%' in the extra joins is never read as a
    // placeholder.
    return QStringLiteral("INNER JOIN DESPES A ON %1\r\n"
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\r\n"
                          "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA\r\n")
               .arg(juncao)
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v, QStringLiteral("C")) + escopoDoEmpenho(QStringLiteral("B"));
}

QString linhasDoMes(const ValoresExecucao &v, const QString &alias, const QString &mes)
{
    // mes is pasted unquoted, so callers must pass a literal such as the one mesDoDiario returns.
    return QStringLiteral("\r\nWHERE %1.IDPESSOA = ").arg(alias) + sqlTexto(v.IDPESSOA)
        + QStringLiteral(" AND %1.MES = ").arg(alias) + mes + QStringLiteral(" AND %1.ANO = ").arg(alias)
        + sqlTexto(v.Mexer);
}

} // namespace contabilidade
