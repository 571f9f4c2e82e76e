/*
 * Implements the pieces the asset layouts share. A gate skips a layout's file through
 * Pular_Arquivo for fiscal years before 2015. FROM clauses end in "WHERE" and the entity
 * condition, so callers add " AND ..." conditions. SQL CASE expressions classify an asset by the
 * prefix of its account code. bemDeTerceiro must stay defined above TIPO_PROPRIEDADE, because
 * namespace-scope constants in one translation unit are initialized in the order they are defined,
 * and TIPO_PROPRIEDADE is built from it.
 */
#include "generator/layouts/patrimonio/ComumPatrimonio.h"

#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"

namespace patrimonio {

const QString assunto = QStringLiteral("Patrimônio");

bool enviadoNoAno(GeradorArquivos &g, const QString &nome)
{
    // Mexer text that is not numeric makes toInt give 0, so such a run skips every gated layout.
    if (g.valores.Mexer.toInt() >= 2015)
        return true;
    g.Pular_Arquivo(nome);
    return false;
}

void vazioAPartirDe2015(GeradorArquivos &g, const QString &nome)
{
    if (enviadoNoAno(g, nome))
        escreverLayoutVazio(g, nome, assunto);
}

QString deBens(const ValoresExecucao &v, const QString &juncoes)
{
    return QStringLiteral("FROM PT_CADPAT A\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA_PAT\r\n"
                          "LEFT JOIN PT_CADTIP P ON P.CODIGO_TIP = A.CODIGO_TIP_PAT\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v);
}

QString deMovimentos(const ValoresExecucao &v, const QString &juncoes)
{
    return QStringLiteral("FROM PT_MOVBEM M\r\n"
                          "INNER JOIN PT_CADPAT A ON A.CODIGO_PAT = M.CODIGO_PAT_MOV\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = M.EMPRESA_MOV\r\n"
                          "LEFT JOIN PT_CADTIP P ON P.CODIGO_TIP = A.CODIGO_TIP_PAT\r\n")
        + juncoes + QStringLiteral("WHERE ") + entidadeDaExecucao(v);
}

const QString bemDeTerceiro = QStringLiteral("A.ORIG_PAT IN ('O', 'E')");
const QString bemProprio = QStringLiteral("COALESCE(A.ORIG_PAT, '') NOT IN ('O', 'E')");

const QString TIPO_PROPRIEDADE = QStringLiteral("CASE WHEN ") + bemDeTerceiro + QStringLiteral(" THEN '2' ELSE '1' END");

// The first WHEN that matches wins: "1232101..." gives '2', "124..." gives '3', and an account
// outside 124, 1231 and 1232 gives null.
const QString TIPO_NATUR = QStringLiteral(
    "CASE WHEN A.CODIGO_CPL_PAT STARTING WITH '124' THEN '3' WHEN A.CODIGO_CPL_PAT STARTING WITH '1231' THEN '1' "
    "WHEN A.CODIGO_CPL_PAT STARTING WITH '1232' THEN '2' END");

// Account "1232104..." gives '2'. Everything else, including a null account, falls to '1'.
const QString TIPO_UTIL = QStringLiteral(
    "CASE WHEN A.CODIGO_CPL_PAT STARTING WITH '1232101' THEN '3' WHEN A.CODIGO_CPL_PAT STARTING WITH '1232105' "
    "OR A.CODIGO_CPL_PAT STARTING WITH '1232104' THEN '2' ELSE '1' END");

QString contasDeImoveis(bool registrados)
{
    QString contas = QStringLiteral("'1232101030000000000', '1232104030000000000', '1232101010000000000', "
                                    "'1232104010000000000'");
    // With registrados false, three more accounts are added, making seven.
    if (!registrados)
        contas += QStringLiteral(", '1232105020000000000', '1232105010000000000', '1232105040000000000'");
    return QStringLiteral(" AND (A.CODIGO_CPL_PAT IN (") + contas
        + QStringLiteral(") OR (A.CODIGO_CPL_PAT = '1232105990000000000' AND P.CODIGO_TCE_TIP IN (684, 685)))");
}

QString categoriaDoBem(const ClientDataSet &cds)
{
    // The account is trimmed before use. A detail that is null or not numeric becomes 0 through
    // toInt.
    return Retorna_TipoCategoriaBem(cds.campo(QStringLiteral("CONTA_PCASP")).comoTexto().trimmed(),
                                    cds.campo(QStringLiteral("TIPO_DETALHE")).comoTexto().toInt());
}

} // namespace patrimonio
