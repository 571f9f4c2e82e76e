// Real estate: its measure and its registration at the registry office.
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace patrimonio;

namespace {

// The court's code of the asset's unit of measure when exactly one unit has its abbreviation;
// '2' otherwise.
const QString TIPOMEDIDA = QStringLiteral(
    "CASE WHEN (SELECT COUNT(*) FROM CADUNIMEDIDA U WHERE U.SIGLA = A.TPMED_PAT) = 1\r\n"
    "THEN (SELECT FIRST 1 U.TCEMT_COD FROM CADUNIMEDIDA U WHERE U.SIGLA = A.TPMED_PAT) ELSE '2' END");

// The area stays an exact quantity from the database to the file.
QString sqlMedidaImovel(const ValoresExecucao &v)
{
    // Gives the month's acquisitions, ordered by SEQ_TCE; contasDeImoveis gets false here and true
    // in the registry query. An asset with no total area sends 0. TIPOMEDIDA gives '2' both when
    // no unit has the abbreviation and when two or more share it, since only a count of exactly
    // one takes the unit's TCEMT_COD.
    return QStringLiteral("SELECT A.SEQ_TCE, A.DATAE_PAT AS DT_AQUISICAO,\r\n") + TIPOMEDIDA
        + QStringLiteral(" AS TIPOMEDIDA,\r\nCOALESCE(A.AREATOT_PAT, 0) AS VALORMEDIDA\r\n")
        + deBens(v) + contasDeImoveis(false) + dataNoMes(v, QStringLiteral("A.DATAE_PAT"))
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

QString sqlImovelXMatricula(const ValoresExecucao &v)
{
    // MATR is the asset's registration number, while REG and TIPODOC are the constants '1' and '3'
    // on every row. DESFOR is LEFT JOINed on the asset's CODIGO_CAR_PAT, so an asset with no
    // matching creditor still gives a row, with the F columns null.
    return QStringLiteral("SELECT A.SEQ_TCE, A.NREGIS_PAT AS MATR, '1' AS REG, A.DATAREG_PAT, '3' AS TIPODOC,\r\n")
        + licitacoes::CNPJCREDOR(QStringLiteral("F")) + QStringLiteral(" AS CNPJCREDOR, F.NOME\r\n")
        + deBens(v, QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIGO_CAR_PAT\r\n")) + contasDeImoveis(true)
        + dataNoMes(v, QStringLiteral("A.DATAE_PAT")) + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

} // namespace

// Writes nothing when enviadoNoAno says the layout is not sent in the run's year. Otherwise each
// row gives the run's entity id as a fixed value, then the query's columns.
void MedidaImovel(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("MedidaImovel")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "MedidaImovel", .assunto = assunto,
        .montarSql = sqlMedidaImovel,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("DT_AQUISICAO", "DTRACO", 10),
            campo("TIPOMEDIDA", "S", 3),
            campo("VALORMEDIDA", "Q", 10),
        },
    });
}

// Same early return as MedidaImovel; each row is also passed to TMSG::ImovelXMatricula_MSG through
// verificacaoRegistro.
void ImovelXMatricula(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("ImovelXMatricula")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ImovelXMatricula", .assunto = assunto,
        .montarSql = sqlImovelXMatricula,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("MATR", "S", 15),
            campo("REG", "S", 3),
            campo("DATAREG_PAT", "DTRACO", 10),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
        },
        .verificacaoRegistro = TMSG::ImovelXMatricula_MSG,
    });
}
