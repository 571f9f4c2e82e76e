// Official publication organs (PR_ORGAOOFICIAL): the entity's active organs, sent whole in every
// run with the supplier that runs each one, the procurement by which it was hired and the law
// that made it official. Their publications, ends and the statement of having none are sent
// empty.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/cadastros/ComumCadastros.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"

using namespace cadastros;

namespace {

// MODALI: the procurement's modality by the first pattern its text matches. CODLEI: the act
// that made this organ official, registered in the laws and acts registry under the table
// PR_ORGAOOFICIAL with the organ's code and scope 17; none for a vehicle that is not official
// (type 4).
const QString sqlOrgaos = QStringLiteral(
    "SELECT A.CODIGO,\r\n"
    "  CASE WHEN C.CODTIP = 1 THEN 3 WHEN C.CODTIP = 2 THEN 2 END AS TIPODOC,\r\n"
    "  %1 AS DOC,\r\n"
    "  CAST(A.DTINI AS DATE) AS DTINI,\r\n"
    "  CASE WHEN A.NUMLIC IS NOT NULL THEN 'S' ELSE 'N' END AS TEMLICIT,\r\n"
    "  D.CODAUDESP AS IDPESSOA_LIC, B.NUMPRO, B.ANO AS ANO_LIC,\r\n"
    "  CASE WHEN B.LICIT LIKE '%CONVITE%' THEN 1\r\n"
    "       WHEN B.LICIT LIKE '%TOMADA%' THEN 2\r\n"
    "       WHEN B.LICIT LIKE '%CONCORR%' THEN 3\r\n"
    "       WHEN B.LICIT LIKE '%CONCURSO%' THEN 4\r\n"
    "       WHEN B.LICIT LIKE '%LEILÃO%' THEN 5\r\n"
    "       WHEN B.LICIT LIKE '%PREGÃO%' THEN 6\r\n"
    "       WHEN B.LICIT LIKE '%DISPEN%' THEN 7\r\n"
    "       WHEN B.LICIT LIKE '%INEXIGIB%' THEN 8 END AS MODALI,\r\n"
    "  A.TIPOORGAO,\r\n"
    "  CASE WHEN A.TIPOORGAO = 4 THEN ''\r\n"
    "       ELSE COALESCE((SELECT FIRST 1 CAST(L.CODIGO AS VARCHAR(11)) FROM PR_LEIATO L\r\n"
    "                      WHERE L.TB = 'PR_ORGAOOFICIAL' AND L.ESCOPO_COD = 17\r\n"
    "                        AND L.VORN_CODIGO = A.CODIGO\r\n"
    "                      ORDER BY L.CODIGO), '') END AS CODLEI,\r\n"
    "  A.OBS\r\n"
    "FROM PR_ORGAOOFICIAL A\r\n"
    "LEFT JOIN CADLIC B ON B.NUMLIC = A.NUMLIC\r\n"
    "LEFT JOIN DESFOR C ON C.CODIF = A.CODIF\r\n"
    "LEFT JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA\r\n"
    "WHERE A.DTBAIXA IS NULL AND A.IDPESSOA = %2\r\n"
    "ORDER BY A.CODIGO");

} // namespace

void PublicacaoOrgaoOficial(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("PublicacaoOrgaoOficial"), assunto);
}

void OrgaoOficial(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("OrgaoOficial"), .assunto = assunto,
        .sql = sqlOrgaos.arg(semPontuacao(QStringLiteral("C.INSMF")), sqlTexto(v.IDPESSOA)),
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO", "N", 7),
            campo("TIPODOC", "S", 2),
            campo("DOC", "S", 15),
            campo("DTINI", "DTRACO", 10),
            campo("TEMLICIT", "S", 1),
            campo("IDPESSOA_LIC", "S", 7),
            campo("NUMPRO", "S", 9),
            campo("ANO_LIC", "S", 4),
            campo("MODALI", "S", 2),
            campo("TIPOORGAO", "S", 2),
            campo("CODLEI", "S", 7),
            campo("OBS", "S", 250),
        },
    });
}

void BaixaOrgaoOficial(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("BaixaOrgaoOficial"), assunto);
}

void InexistenciaOrgaoOficial(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("InexistenciaOrgaoOficial"), assunto);
}
