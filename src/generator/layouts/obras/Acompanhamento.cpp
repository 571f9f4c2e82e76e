// The follow-up of the works: measurements of the month, paralysations and the acts of the
// measurements. Each line names the work and the measurement's sequence code (SEQMEDOBRA).
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/obras/ComumObras.h"
#include "generator/layouts/obras/LayoutsObras.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace obras;

namespace {

// The columns that open every measurement line.
QString medicao()
{
    // The four measurement queries open with the same columns, so the fields of camposMedicao line
    // up with each of them; TIPOORIG is always the constant '1'.
    return QStringLiteral("SELECT D.SEQUENCIAL, ") + chaveDaObra() + QStringLiteral(", '1' AS TIPOORIG, X.NUMMED, X.SEQMEDOBRA");
}
// All four files share this order: by the work's SEQ_ORDCRO, then the measurement code, then its
// number. The leading line break keeps ORDER BY apart from any condition appended before it.
const QString porMedicao = QStringLiteral("\r\nORDER BY D.SEQ_ORDCRO, X.SEQMEDOBRA, X.NUMMED");

// The court's kind of follow-up: measurement 1, paralysation 2, conclusion 3, none 'NINF'.
QString sqlAcompanhamento(const ValoresExecucao &v)
{
    // The LEFT JOIN is handed to deMedicoesDoMes, so a measurement with no CADFISCAL match for
    // NUMFISCAL1 still yields a line. OBS is cut to 250 characters, although the field is 800
    // wide.
    return medicao()
        + QStringLiteral(", X.DTMED,\r\n"
                         "CASE X.TIPOMED WHEN 'M' THEN '1' WHEN 'P' THEN '2' WHEN 'C' THEN '3' ELSE 'NINF' END "
                         "AS TIPOACOMP,\r\n")
        + responsavel() + QStringLiteral(", SUBSTRING(X.OBS FROM 1 FOR 250) AS OBS\r\n")
        + deMedicoesDoMes(v, QStringLiteral("LEFT JOIN CADFISCAL C ON C.CODIGO = X.NUMFISCAL1\r\n")) + porMedicao;
}

QString sqlMedicao(const ValoresExecucao &v)
{
    // TIPOMEDICAO is always '3'; a null PERCMED is sent as 0.00 into the 6-wide V field.
    return medicao() + QStringLiteral(", '3' AS TIPOMEDICAO, CAST(COALESCE(X.PERCMED, 0) AS NUMERIC(18,2)) AS PERCMED\r\n")
        + deMedicoesDoMes(v) + porMedicao;
}

QString sqlParalisacao(const ValoresExecucao &v)
{
    // The paralysation filter is appended after deMedicoesDoMes, so it depends on that text ending
    // inside its WHERE; only TIPOMED 'P' rows remain.
    return medicao() + QStringLiteral(", X.TIPOPARALISACAO\r\n") + deMedicoesDoMes(v)
        + QStringLiteral(" AND X.TIPOMED = 'P'") + porMedicao;
}

QString sqlDocumentoAcompanhamento(const ValoresExecucao &v)
{
    // Measurements without a SEQMEDOBRA are left out, since their acts could not be tied to a
    // measurement code.
    return medicao() + QStringLiteral("\r\n") + deMedicoesDoMes(v) + QStringLiteral(" AND X.SEQMEDOBRA IS NOT NULL")
        + porMedicao;
}

// The work, then the origin '1' written as read and the measurement's code with `tipo`.
std::vector<CampoLayout> camposMedicao(const ValoresExecucao &v, QAnyStringView tipo)
{
    std::vector<CampoLayout> r = camposObra(v);
    r.push_back(campoComoLido(QStringLiteral("TIPOORIG")));
    // Acompanhamento passes "N" and the other three pass "S", so the same 4-wide SEQMEDOBRA is
    // written in two formats.
    r.push_back(campo(QStringLiteral("SEQMEDOBRA"), tipo, 4));
    return r;
}

} // namespace

void Acompanhamento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Of the four files, only this one runs a per-record check (Acompanhamento_MSG).
    escreverLayout(g, {
        .nome = "Acompanhamento", .assunto = assunto,
        .montarSql = sqlAcompanhamento,
        .campos = {
            camposMedicao(v, "N"),
            campo("DTMED", "DTRACO", 10),
            campo("TIPOACOMP", "S", 1),
            campo("TIPORESP", "S", 2),
            campo("CPFRESP", "S", 15),
            campo("OBS", "S", 800),
        },
        .verificacaoRegistro = TMSG::Acompanhamento_MSG,
    });
}

void Medicao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "Medicao", .assunto = assunto,
        .montarSql = sqlMedicao,
        .campos = {
            camposMedicao(v, "S"),
            campoComoLido("TIPOMEDICAO"),
            campo("PERCMED", "V", 6),
        },
    });
}

void Paralisacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "Paralisacao", .assunto = assunto,
        .montarSql = sqlParalisacao,
        .campos = {
            camposMedicao(v, "S"),
            campoComoLido("TIPOPARALISACAO"),
        },
    });
}

void DocumentoAcompanhamento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // NUMMED is sent through campoCodigoLeiAto against CADOBRAMEDICAO for the year v.Mexer, not as
    // the raw measurement number.
    escreverLayout(g, {
        .nome = "DocumentoAcompanhamento", .assunto = assunto,
        .montarSql = sqlDocumentoAcompanhamento,
        .campos = {
            camposMedicao(v, "S"),
            campoCodigoLeiAto("NUMMED", "CADOBRAMEDICAO", v.Mexer, "S", 7),
        },
    });
}
