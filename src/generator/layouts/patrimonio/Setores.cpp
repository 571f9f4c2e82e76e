// The sectors that hold the assets, their departments, and where movable assets go.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace patrimonio;

namespace {

// Every sector of the entity (S) with its department (D); no period.
QString sqlSetores(const ValoresExecucao &v)
{
    // Shared by SetorBemPatrimonial and VinculacaoSetor, which read different columns of the same
    // rows; since there is no period, every month sends the whole list. The LEFT JOIN keeps a
    // sector with no department, leaving ORGAO_DES and UNIDADE_DES null.
    return QStringLiteral("SELECT S.CODIGO_SET, S.NOSET_SET, D.ORGAO_DES, D.UNIDADE_DES\r\n"
                          "FROM PT_CADPATS S\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = S.EMPRESA_SET\r\n"
                          "LEFT JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET\r\n"
                          "WHERE ")
        + entidadeDaExecucao(v) + QStringLiteral("\r\nORDER BY S.CODIGO_SET");
}

QString sqlLocalizacao(const ValoresExecucao &v)
{
    // Takes only incorporations and write-offs: 'B' gives TIPO '2' and 'A' gives '1'. The CPF is
    // that of the movement's sector, without punctuation, and null when the sector is not found.
    // Ordering by asset and then date puts each asset's rows in date order.
    return QStringLiteral("SELECT A.SEQ_TCE AS CDBEM, CASE M.TIPO_MOV WHEN 'B' THEN '2' ELSE '1' END AS TIPO,\r\n"
                          "M.CODIGO_SET_MOV AS CDSETOR, M.DATA_MOV, ")
        + semPontuacao(QStringLiteral("S.CPF_SET")) + QStringLiteral(" AS CPF\r\n")
        + deMovimentos(v, QStringLiteral("LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = M.CODIGO_SET_MOV\r\n"))
        + QStringLiteral(" AND M.TIPO_MOV IN ('A', 'B')") + dataNoMes(v, QStringLiteral("M.DATA_MOV"))
        + QStringLiteral("\r\nORDER BY A.SEQ_TCE, M.DATA_MOV");
}

} // namespace

// Writes the sector code and name after the entity id; the department columns of the shared query
// are left to VinculacaoSetor.
void SetorBemPatrimonial(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("SetorBemPatrimonial")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "SetorBemPatrimonial", .assunto = assunto,
        .montarSql = sqlSetores,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO_SET", "S", 7),
            campo("NOSET_SET", "S", 100),
        },
    });
}

// The run's year goes, through comoLido, between the sector and its department; the department's
// two parts are numbers of widths 2 and 3.
void VinculacaoSetor(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("VinculacaoSetor")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "VinculacaoSetor", .assunto = assunto,
        .montarSql = sqlSetores,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO_SET", "S", 7),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campo("ORGAO_DES", "N", 2),
            campo("UNIDADE_DES", "N", 3),
        },
    });
}

// Each row is also checked by TMSG::LocalizacaoBemMovel_MSG.
void LocalizacaoBemMovel(GeradorArquivos &g)
{
    if (!enviadoNoAno(g, QStringLiteral("LocalizacaoBemMovel")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "LocalizacaoBemMovel", .assunto = assunto,
        .montarSql = sqlLocalizacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CDBEM", "S", 10),
            campo("TIPO", "S", 2),
            campo("CDSETOR", "S", 7),
            campo("DATA_MOV", "DTRACO", 10),
            campo("CPF", "S", 15),
        },
        .verificacaoRegistro = TMSG::LocalizacaoBemMovel_MSG,
    });
}
