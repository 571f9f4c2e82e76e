// The technical responsibility of the works registered in the month and their budget sheets,
// direct or by contract.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/obras/ComumObras.h"
#include "generator/layouts/obras/LayoutsObras.h"
#include "validation/checks/VerificacoesObras.h"

using namespace obras;

namespace {

// The columns of every line of a work with its responsible.
QString obraComResponsavel()
{
    // The column order is SEQ, ANO, TIPORESP, CPFRESP. Every query below sorts with "ORDER BY 1,
    // 2, 4", that is by work sequence, year and the responsible's CPF.
    return QStringLiteral("SELECT DISTINCT ") + chaveDaObra() + QStringLiteral(", ") + responsavel();
}

QString sqlResponsabilidade(const ValoresExecucao &v)
{
    // The inner joins of juncaoResponsavel(true) drop works that have no responsible. DISTINCT
    // folds together rows that are repeated with the same CPF and ART.
    return obraComResponsavel() + QStringLiteral(", ") + semPontuacao(QStringLiteral("F.ART"))
        + QStringLiteral(" AS NUMART\r\n") + deObras(v, juncaoResponsavel(true)) + registradasNoMes(v)
        + QStringLiteral("\r\nORDER BY 1, 2, 4");
}

// The kind of sheet is the number the execution regime starts with; a regime that does not
// start with digits gives none (instead of stopping the run with a conversion error).
QString sqlPlanilhaOrcamento(const ValoresExecucao &v)
{
    // Firebird's SIMILAR TO must match the whole two-character prefix. "01 - ..." gives 1, but "1
    // - ..." takes "1 ", which has a space and gives null, just as a null REG_EXEC or letters do.
    return obraComResponsavel()
        + QStringLiteral(", D.CODLEI_DIVERSAS, CAST(COALESCE(D.VALOR, 0) AS NUMERIC(18,2)) AS VALOR, D.DATA,\r\n"
                         "CASE WHEN SUBSTRING(D.REG_EXEC FROM 1 FOR 2) SIMILAR TO '[0-9]+' "
                         "THEN CAST(SUBSTRING(D.REG_EXEC FROM 1 FOR 2) AS INTEGER) END AS TIPOPLANIL\r\n")
        + deObras(v, juncaoResponsavel(true)) + registradasNoMes(v) + QStringLiteral("\r\nORDER BY 1, 2, 4");
}

// The contract's number: for contracts of earlier years the part of its code before "/" (the
// whole code when it has no "/"), otherwise its CONTRATONUM.
QString numeroDoContrato(const ValoresExecucao &v)
{
    // The fiscal year is cut into the SQL as a number. Mexer text that is not numeric makes toInt
    // give 0, so no contract counts as earlier and CONTRATONUM is always used. For an earlier
    // contract, code "15/X" gives "15" and code "15" stays "15".
    return QStringLiteral("CASE WHEN K.ANO < ") + QString::number(v.Mexer.toInt())
        + QStringLiteral(" THEN (CASE WHEN POSITION('/' IN K.CODIGO) > 0 "
                         "THEN SUBSTRING(K.CODIGO FROM 1 FOR POSITION('/' IN K.CODIGO) - 1) ELSE K.CODIGO END) "
                         "ELSE K.CONTRATONUM END");
}

QString sqlPlanilhaContrato(const ValoresExecucao &v)
{
    // The contract is reached through the work's commitments (DESPES), and DISTINCT folds together
    // the commitments of one contract. The responsible is left-joined, so works with a contract
    // but no responsible still give a line, with a null CPF. TIPOATO is 2 only when ATAREGPRECO is
    // 'S'.
    return obraComResponsavel()
        + QStringLiteral(", D.CODLEI_DIVERSAS,\r\n"
                         "CASE WHEN K.ATAREGPRECO = 'S' THEN 2 ELSE 1 END AS TIPOATO, 1 AS TIPOORIG,\r\n")
        + numeroDoContrato(v)
        + QStringLiteral(" AS CONTRATONUM, K.ANO AS ANO_CONTR, TK.CODAUDESP AS IDPESSOA_CONTR\r\n")
        + deObras(v, QStringLiteral("INNER JOIN DESPES E ON E.CODOBRA = D.SEQUENCIAL\r\n"
                                    "INNER JOIN CONTRATOS K ON K.CODIGO = E.CONTRATO\r\n"
                                    "LEFT JOIN TABEMPRESA TK ON TK.EMPRESA = K.EMPRESA\r\n")
                         + juncaoResponsavel(false))
        + registradasNoMes(v) + QStringLiteral("\r\nORDER BY 1, 2, 4");
}

} // namespace

// The overall check receives the run's values and passes on its entity, month and year.
void ResponsabilidadeTecnica(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ResponsabilidadeTecnica", .assunto = assunto,
        .montarSql = sqlResponsabilidade,
        .campos = {
            camposObra(v),
            campo("TIPORESP", "S", 2),
            campo("CPFRESP", "S", 15),
            comoLido(valorFixo(QStringLiteral("1"), "S", 0)),
            campo("NUMART", "S", 20),
            comoLido(valorFixo(QStringLiteral("5"), "S", 0)),
        },
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &r) {
            return TMSG::ResponsabilidadeTecnica_MSG(r.IDPESSOA, r.mes, r.Mexer);
        }},
    });
}

// TIPOPLANIL may be null, for the REG_EXEC values that sqlPlanilhaOrcamento turns into no number.
void PlanilhaOrcamento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "PlanilhaOrcamento", .assunto = assunto,
        .montarSql = sqlPlanilhaOrcamento,
        .campos = {
            camposObra(v),
            campo("TIPORESP", "S", 2),
            campo("CPFRESP", "S", 15),
            campoCodigoLeiAto("CODLEI_DIVERSAS", "CAD_LEISDIVERSAS", v.Mexer, "S", 7),
            campo("VALOR", "V", 16),
            campo("DATA", "DTRACO", 10),
            campo("TIPOPLANIL", "S", 2),
        },
    });
}

// The contract's entity comes from TK, which is left-joined, so IDPESSOA_CONTR is null for a
// contract whose company has no TABEMPRESA row.
void PlanilhaExecucaoIndiretaContrato(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "PlanilhaExecucaoIndiretaContrato", .assunto = assunto,
        .montarSql = sqlPlanilhaContrato,
        .campos = {
            camposObra(v),
            campo("TIPORESP", "S", 2),
            campo("CPFRESP", "S", 15),
            campoCodigoLeiAto("CODLEI_DIVERSAS", "CAD_LEISDIVERSAS", v.Mexer, "S", 7),
            campo("TIPOATO", "N", 1),
            campo("TIPOORIG", "N", 1),
            campo("CONTRATONUM", "S", 9),
            campo("ANO_CONTR", "N", 4),
            campo("IDPESSOA_CONTR", "S", 7),
        },
    });
}
