/*
 * Builds the SQL pieces that the public works layouts share. Each FROM clause joins the works to
 * TABEMPRESA and ends with "WHERE" and the run's entity condition, so callers put their own joins
 * before the WHERE and add " AND ..." conditions and an ORDER BY after it.
 */
#include "generator/layouts/obras/ComumObras.h"

#include "data/Sql.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"

namespace obras {

const QString assunto = QStringLiteral("Obras Públicas");

QString deObras(const ValoresExecucao &v, const QString &juncoes)
{
    return QStringLiteral("FROM CADOBRA D\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v);
}

QString deMedicoesDoMes(const ValoresExecucao &v, const QString &juncoes)
{
    // The month is chosen by the measurement date X.DTMED, not by the date the work was
    // registered.
    return QStringLiteral("FROM CADOBRAMEDICAO X\r\n"
                          "INNER JOIN CADOBRA D ON D.SEQUENCIAL = X.NUMOBRA\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v) + dataNoMes(v, QStringLiteral("X.DTMED"));
}

QString registradasNoMes(const ValoresExecucao &v)
{
    return dataNoMes(v, QStringLiteral("D.DATA"));
}

QString chaveDaObra()
{
    return QStringLiteral("D.SEQ_ORDCRO AS SEQ, D.ANO");
}

std::vector<CampoLayout> camposObra(const ValoresExecucao &v)
{
    return {valorFixo(v.IDPESSOA, "S", 7), campo(QStringLiteral("SEQ"), "N", 4), campo(QStringLiteral("ANO"), "N", 4)};
}

QString juncaoResponsavel(bool obrigatorio)
{
    // Both joins use the same kind. With obrigatorio false, works that have no responsible still
    // give a row, with C's columns null.
    const QString juncao = obrigatorio ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT JOIN");
    return juncao + QStringLiteral(" CADOBRAFISCAL F ON F.NUMOBRA = D.SEQUENCIAL\r\n") + juncao
        + QStringLiteral(" CADFISCAL C ON C.CODIGO = F.NUMFISCAL\r\n");
}

QString responsavel()
{
    return QStringLiteral("'2' AS TIPORESP, ") + semPontuacao(QStringLiteral("C.CPF")) + QStringLiteral(" AS CPFRESP");
}

} // namespace obras
