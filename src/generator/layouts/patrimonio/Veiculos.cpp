// The vehicles among the assets.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace patrimonio;

namespace {

// The court's fuel code of the vehicle's fuel letter.
const QString COMBUSTIVEL = QStringLiteral(
    "CASE V.COMBUSTIVEL WHEN 'G' THEN '1' WHEN 'A' THEN '2' WHEN 'D' THEN '3' WHEN 'F' THEN '26' ELSE '99999' END");

// Vehicles of assets acquired in the month; January also sends those acquired in earlier years.
QString selecaoVeiculos(const ValoresExecucao &v)
{
    // For any month but 01 the result is the month clause alone. For 01 it becomes " AND ((1 =
    // 1<month>) OR (1 = 1<earlier years>))", where 1 = 1 gives each clause's leading AND something
    // to join.
    const QString doMes = dataNoMes(v, QStringLiteral("A.DATAE_PAT"));
    if (v.mesSemAspas() != QLatin1String("01"))
        return doMes;
    return QStringLiteral(" AND ((1 = 1") + doMes + QStringLiteral(") OR (1 = 1")
        + anoAnterior(v, QStringLiteral("A.DATAE_PAT")) + QStringLiteral("))");
}

QString sqlVeiculos(const ValoresExecucao &v)
{
    // The INNER JOIN keeps only assets that have a VEICULO row, matched on the asset's CODIGO_PAT.
    return QStringLiteral("SELECT A.SEQ_TCE, V.CODIGO_BEM_PAR, V.ANO, '1' AS CATEGORIA, ") + COMBUSTIVEL
        + QStringLiteral(" AS COMBUSTIVEL,\r\nV.FIPE_CODMODELO, V.PLACA, V.RENAVAM, V.MODELO\r\n")
        + deBens(v, QStringLiteral("INNER JOIN VEICULO V ON V.CODIGO_BEM_PAR = A.CODIGO_PAT\r\n")) + selecaoVeiculos(v)
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

} // namespace

// Has no enviadoNoAno check, so it writes in every fiscal year. CATEGORIA is always '1', and a
// fuel letter outside G, A, D and F sends '99999', which fits the width of 9.
void VeiculoEquipamento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "VeiculoEquipamento", .assunto = assunto,
        .montarSql = sqlVeiculos,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("ANO", "N", 4),
            campo("CATEGORIA", "S", 3),
            campo("COMBUSTIVEL", "S", 9),
            campo("FIPE_CODMODELO", "S", 12),
            campo("PLACA", "S", 12),
            campo("RENAVAM", "S", 20),
        },
        .verificacaoRegistro = TMSG::VeiculoEquipamento_MSG,
    });
}
