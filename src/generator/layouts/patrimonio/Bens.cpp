// The assets themselves: the registry (Bem), the opening balances, the tagging, the assets held
// but owned by others and their write-offs.
#include "core/config/CaminhoDB.h"
#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/execucao/PreparacaoDados.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"
#include "validation/checks/VerificacoesPatrimonio.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

#include <QFileInfo>

using namespace patrimonio;

namespace {

// ---------------------------------------------------------------- Bem

// The court's table of valid combinations of nature, category, detail and use, from the TABDEF
// folder. Without the file the table stays closed and the check finds no combination.
void carregarAgrupamentoBem()
{
    // Closing the table first means that a missing file leaves it closed. Otherwise it would keep
    // the content loaded for an earlier file.
    ClientDataSet &agrupamentos = DM().CdsAgrupamentoBem_XML;
    agrupamentos.fechar();
    const QString arquivo = CaminhoDB(QStringLiteral("TD")) + QStringLiteral("PR_TipoAgrupamentoBem.XML");
    if (!QFileInfo::exists(arquivo))
        return;
    agrupamentos.carregarXml(arquivo);
    // The index key lists the four type ids in the order nature, category, detail, use.
    agrupamentos.definirIndice(
        QStringLiteral("idTipoNaturezaBem;idTipoCategoriaBem;idTipoDetalhamentoBem;idTipoUtilizacaoBem"));
}

// Before the query, for the file being written: the assets' court codes brought up to date,
// the grouping table loaded and the asset types without a court detail reported.
bool prepararBem()
{
    // The order matters: the assets' court codes are brought up to date before the query and the
    // detail check read them. The result of Bem_MSGDETALHE becomes the result of Bem's overall
    // check.
    ATUALIZA_PT_CADPAT();
    carregarAgrupamentoBem();
    return TMSG::Bem_MSGDETALHE();
}

// The opening package sends every asset acquired before the fiscal year; a month, those
// acquired in it.
QString selecaoBens(const ValoresExecucao &v)
{
    // Only the opening package takes everything acquired before the fiscal year. Every other
    // package takes only the run's month.
    if (v.pacote == PacoteMensal::AberturaExercicio)
        return anoAnterior(v, QStringLiteral("A.DATAE_PAT"));
    return dataNoMes(v, QStringLiteral("A.DATAE_PAT"));
}

QString sqlBem(const ValoresExecucao &v)
{
    // CONTA_PCASP and TIPO_DETALHE keep these names because categoriaDoBem reads the record by
    // them, both when writing the category field and in the record check.
    return QStringLiteral("SELECT A.CODIGO_PAT, A.SEQ_TCE, A.DISCR_PAT AS DESCR,\r\n") + TIPO_PROPRIEDADE
        + QStringLiteral(" AS TIPO_PROPRIEDADE,\r\n") + TIPO_NATUR + QStringLiteral(" AS TIPO_NATUR,\r\n")
        + QStringLiteral("P.CODIGO_TCE_TIP AS TIPO_DETALHE,\r\n") + TIPO_UTIL
        + QStringLiteral(" AS TIPO_UTIL,\r\nA.CODIGO_CPL_PAT AS CONTA_PCASP, A.DATAE_PAT AS DT_AQUISICAO\r\n")
        + deBens(v) + selecaoBens(v) + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

// ---------------------------------------------------------------- SaldoAnteriorBem

// Assets acquired before the fiscal year with the sum of their movements before it; the entity
// is that of the department of the asset's current sector.
QString sqlSaldoAnterior(const ValoresExecucao &v)
{
    // The earlier-year condition on M sits in the LEFT JOIN, not in the WHERE. An asset with no
    // movement before the year therefore still gives a row, and COALESCE turns its null sum into
    // 0. The entity is reached through the asset's current sector, then the sector's department
    // and its EMPRESA_DES, and not through EMPRESA_PAT.
    return QStringLiteral("SELECT A.SEQ_TCE, A.CODIGO_CPL_PAT, COALESCE(CAST(SUM(M.VALOR_MOV) AS NUMERIC(18,2)), 0) "
                          "AS VALOR_MOV\r\n"
                          "FROM PT_CADPAT A\r\n"
                          "INNER JOIN PT_CADPATS S ON S.CODIGO_SET = A.CODIGO_SET_ATU_PAT\r\n"
                          "INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA_DES\r\n"
                          "LEFT JOIN PT_MOVBEM M ON M.CODIGO_PAT_MOV = A.CODIGO_PAT")
        + anoAnterior(v, QStringLiteral("M.DATA_MOV")) + QStringLiteral("\r\nWHERE ") + entidadeDaExecucao(v)
        + anoAnterior(v, QStringLiteral("A.DATAE_PAT"))
        + QStringLiteral("\r\nGROUP BY A.SEQ_TCE, A.CODIGO_CPL_PAT\r\nORDER BY A.SEQ_TCE");
}

// ---------------------------------------------------------------- TombamentoBem

QString sqlTombamento(const ValoresExecucao &v)
{
    // The tag is the group code left-padded with zeros to 3 characters, followed by the plate.
    // Group 7 with plate "0123" gives "0070123", and a null plate leaves only "007". Only own
    // assets acquired in the month are listed.
    return QStringLiteral("SELECT A.SEQ_TCE, A.DATAE_PAT AS DT_AQUISICAO,\r\n"
                          "LPAD(CAST(A.CODIGO_GRU_PAT AS VARCHAR(10)), 3, '0') || COALESCE(A.CHAPA_PAT, '') AS TOMBO\r\n")
        + deBens(v) + QStringLiteral(" AND ") + bemProprio + dataNoMes(v, QStringLiteral("A.DATAE_PAT"))
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

// ---------------------------------------------------------------- assets of others

QString sqlPropriedadeTerceiro(const ValoresExecucao &v)
{
    // The supplier is left-joined, so an asset owned by others with no supplier is still listed,
    // with null name and document columns.
    return QStringLiteral("SELECT A.SEQ_TCE, A.CODIGO_PAT, A.DATAE_PAT AS DT_AQUISICAO, F.NOME,\r\n")
        + licitacoes::TIPODOC(QStringLiteral("F")) + QStringLiteral(" AS TIPODOC, ")
        + licitacoes::CNPJCREDOR(QStringLiteral("F")) + QStringLiteral(" AS CNPJCREDOR\r\n") + deBens(v, QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIGO_FOR_PAT\r\n"))
        + QStringLiteral(" AND ") + bemDeTerceiro + dataNoMes(v, QStringLiteral("A.DATAE_PAT"))
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE");
}

QString sqlBaixaTerceiro(const ValoresExecucao &v)
{
    // Only write-off movements ('B') in the month, of assets owned by others, are taken. A
    // movement with no write-off reason still gives a line, with a null MOTIVO.
    return QStringLiteral("SELECT A.SEQ_TCE, M.DATA_MOV AS DTBAIXA, B.DESCRICAO_BAI AS MOTIVO\r\n")
        + deMovimentos(v, QStringLiteral("LEFT JOIN PT_CADBAI B ON B.CODIGO_BAI = M.CODIGO_BAI_MOV\r\n"))
        + QStringLiteral(" AND M.TIPO_MOV = 'B' AND ") + bemDeTerceiro + dataNoMes(v, QStringLiteral("M.DATA_MOV"))
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE, M.DATA_MOV");
}

} // namespace

// Bem, unlike the other asset layouts here, is not gated by enviadoNoAno, so it is written in
// every fiscal year. The record check recomputes the category with categoriaDoBem, so it checks
// the same value that was written.
void Bem(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "Bem", .assunto = assunto,
        .montarSql = sqlBem,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("DESCR", "S", 250),
            campo("TIPO_PROPRIEDADE", "S", 1),
            campo("TIPO_NATUR", "S", 4),
            calculado({}, [](const EntradasCampo &e) { return categoriaDoBem(e.dataset); }, "S", 4),
            campo("TIPO_DETALHE", "S", 7),
            campo("TIPO_UTIL", "S", 1),
            campo("DT_AQUISICAO", "DTRACO", 10),
        },
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &) { return prepararBem(); }},
        .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::Bem_MSG(c, categoriaDoBem(c)); },
    });
}

void SaldoAnteriorBem(GeradorArquivos &g)
{
    // Before fiscal year 2015 enviadoNoAno has already skipped this file, so nothing more is done.
    if (!enviadoNoAno(g, QStringLiteral("SaldoAnteriorBem")))
        return;
    const ValoresExecucao &v = g.valores;
    // The flag chooses the fixed "00" (opening package) or "01" (any other package) and also
    // decides whether the overall check runs.
    const bool abertura = v.pacote == PacoteMensal::AberturaExercicio;
    escreverLayout(g, {
        .nome = "SaldoAnteriorBem", .assunto = assunto,
        .montarSql = sqlSaldoAnterior,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            comoLido(valorFixo(abertura ? QStringLiteral("00") : QStringLiteral("01"), "S", 0)),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            camposConta("CODIGO_CPL_PAT"),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campo("VALOR_MOV", "V", 16),
        },
        // Only the opening package checks the balances against the opening entries.
        .verificacaoGeral = {.verificar = [abertura](const ValoresExecucao &r) {
            // Outside the opening package the && stops early, so SaldoAnteriorBem_INCONS is never
            // called and the result is false.
            return abertura && TMSG::SaldoAnteriorBem_INCONS(r.IDPESSOA, r.mes);
        }},
    });
}

void TombamentoBem(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("TombamentoBem")))
        return;
    const ValoresExecucao &v = g.valores;
    // The tag field allows 30 characters: the 3-digit group followed by the whole plate.
    escreverLayout(g, {
        .nome = "TombamentoBem", .assunto = assunto,
        .montarSql = sqlTombamento,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("DT_AQUISICAO", "DTRACO", 10),
            campo("TOMBO", "S", 30),
        },
    });
}

void PropriedadeBemTerceiro(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("PropriedadeBemTerceiro")))
        return;
    const ValoresExecucao &v = g.valores;
    // The creditor's document type and number come from licitacoes::TIPODOC and CNPJCREDOR,
    // applied to the supplier alias F.
    escreverLayout(g, {
        .nome = "PropriedadeBemTerceiro", .assunto = assunto,
        .montarSql = sqlPropriedadeTerceiro,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("CODIGO_PAT", "N", 10),
            campo("DT_AQUISICAO", "DTRACO", 10),
            valorFixo(QStringLiteral("99"), "N", 2),
            comoLido(valorFixo(QStringLiteral("4"), "S", 0)),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
        },
        .verificacaoRegistro = TMSG::PropriedadeBemTerceiro_MSG,
    });
}

void BaixaPropriedadeBemTerceiro(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("BaixaPropriedadeBemTerceiro")))
        return;
    const ValoresExecucao &v = g.valores;
    // The query sorts by asset and then date, so an asset with several write-offs gives its lines
    // in date order.
    escreverLayout(g, {
        .nome = "BaixaPropriedadeBemTerceiro", .assunto = assunto,
        .montarSql = sqlBaixaTerceiro,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ_TCE", "S", 10),
            campo("DTBAIXA", "DTRACO", 10),
            campo("MOTIVO", "S", 250),
        },
        .verificacaoRegistro = TMSG::BaixaPropriedadeBemTerceiro_MSG,
    });
}
