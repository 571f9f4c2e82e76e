// Who took part in each procurement process and what came out of it: participants, invited
// suppliers, the situation of each participant, the partners of the bidding companies, the
// proposals, the winners and the suppliers' certificates. The bidders are those of the
// process's last session.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/licitacoes/LayoutsLicitacoes.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "validation/checks/VerificacoesLicitacoes.h"

using namespace licitacoes;

namespace {

const QString assunto = QStringLiteral("Licitações");

// The process A of the entity T with the bidders `prolics` of its last session and their
// supplier record C.
QString comLicitantes(const QString &prolics)
{
    // prolics is the alias of PROLICS in the join, in the ultimaSessao condition and in the
    // supplier join. Callers can therefore pick the alias their own conditions use (E, F or B).
    // The text ends in a line break, so callers append WHERE or more joins directly. A supplier
    // appears once for each PROLICS row of the last session that names it.
    return QStringLiteral("FROM CADLIC A\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                          "INNER JOIN PROLICS %1 ON %1.NUMLIC = A.NUMLIC AND ")
               .arg(prolics)
        + ultimaSessao(prolics) + QStringLiteral("\r\nINNER JOIN DESFOR C ON C.CODIF = %1.CODIF\r\n").arg(prolics);
}

// The supplier's document type and number.
QString documentoDoFornecedor()
{
    // Both expressions are built on alias C, the supplier record that comLicitantes joins. Their
    // aliases match the TIPODOC and CNPJCREDOR fields of the layouts.
    return TIPODOC(QStringLiteral("C")) + QStringLiteral(" AS TIPODOC, ") + CNPJCREDOR(QStringLiteral("C"))
        + QStringLiteral(" AS CNPJCREDOR");
}

QString inicio(const QString &modali)
{
    // The common head of the participant queries: DISTINCT process number and year, the modality
    // expression the caller gives, and the supplier's document. Callers pass a MODALI expression,
    // or a literal when their filter already fixes the modality.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + modali + QStringLiteral(" AS MODALI, ")
        + documentoDoFornecedor();
}

// ---------------------------------------------------------------- participants and invited

const QString participa = QStringLiteral(" AND E.STATUS <> 'N'");
// Only processes whose modality text contains CONVITE; sqlConvidado therefore sends the literal 1
// as modality instead of a MODALI expression.
const QString convite = QStringLiteral(" AND A.LICIT LIKE '%CONVITE%'");

QString sqlParticipante(const ValoresExecucao &v)
{
    // participa filters the rows and is also given to selecaoLicitacoes. A bidder with STATUS 'N'
    // is dropped, and so is one with a null STATUS, since a null fails '<>' in SQL.
    return inicio(MODALI(QStringLiteral("A.LICIT"))) + QStringLiteral("\r\n") + comLicitantes(QStringLiteral("E"))
        + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T")) + participa + QStringLiteral(" ")
        + selecaoLicitacoes(v, QStringLiteral("A"), participa);
}

QString sqlConvidado(const ValoresExecucao &v)
{
    // Same rows as sqlParticipante, restricted to convite processes, with the process's DTREAL
    // added for the layout's date field.
    return inicio(QStringLiteral("1")) + QStringLiteral(", A.DTREAL\r\n") + comLicitantes(QStringLiteral("E"))
        + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T")) + convite + QStringLiteral(" ")
        + selecaoLicitacoes(v, QStringLiteral("A"), convite);
}

// ---------------------------------------------------------------- SituacaoParticipanteLicitacao

const QString participaF = QStringLiteral(" AND F.STATUS <> 'N'");

// Processes other than pregão: the situation from the bidder's status.
QString situacaoForaDoPregao(const ValoresExecucao &v)
{
    // Here the situation comes from the bidder's status: 'I' gives TIPO 4, 'N' gives 2 and any
    // other status gives 3. The rows are taken only from processes whose modality text does not
    // contain PREGÃO.
    return inicio(MODALI(QStringLiteral("A.LICIT")))
        + QStringLiteral(",\r\nCASE WHEN F.STATUS = 'I' THEN 4 WHEN F.STATUS = 'N' THEN 2 ELSE 3 END AS TIPO, A.DTREAL\r\n")
        + comLicitantes(QStringLiteral("F")) + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T"))
        + QStringLiteral(" AND A.LICIT NOT LIKE '%PREGÃO%' ") + participaF + QStringLiteral(" ")
        + selecaoLicitacoes(v, QStringLiteral("A"), participaF);
}

// Pregões of the notice's month: disqualified, without a classified bid, or taking part.
QString situacaoNoPregao(const ValoresExecucao &v)
{
    // Pregões send the literal 6 as modality. A bidder with HABILITADO 'N' gives TIPO 4. Otherwise
    // it gives 2 when the bidder has no proposal with STATUS 'C' in the same session, and 3 when
    // it has at least one. Processes are chosen by selecaoMes with its default arguments.
    return inicio(QStringLiteral("6"))
        + QStringLiteral(",\r\nCASE WHEN F.HABILITADO = 'N' THEN 4 WHEN NOT EXISTS (SELECT 1 FROM CADPRO_PROPOSTA PP "
                         "WHERE PP.NUMLIC = F.NUMLIC AND PP.CODIF = F.CODIF AND PP.SESSAO = F.SESSAO "
                         "AND PP.STATUS = 'C') THEN 2 ELSE 3 END AS TIPO, A.DTREAL\r\n")
        + comLicitantes(QStringLiteral("F")) + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T"))
        + QStringLiteral(" AND A.LICIT LIKE '%PREGÃO%' ") + participaF + selecaoMes(v);
}

QString sqlSituacaoParticipante(const ValoresExecucao &v)
{
    // UNION ALL keeps every row of both halves. The halves cannot share a row, since one requires
    // PREGÃO and the other excludes it. Both must keep the same columns in the same order (inicio,
    // TIPO, DTREAL) for the union to hold.
    return situacaoForaDoPregao(v) + QStringLiteral("\r\nUNION ALL\r\n") + situacaoNoPregao(v);
}

// ---------------------------------------------------------------- QuadroSocietario

const QString participaB = QStringLiteral(" AND B.STATUS <> 'N'");

QString sqlQuadroSocietario(const ValoresExecucao &v)
{
    // C is the bidding company and S its partners. D is the partner's own supplier record, taken
    // by LEFT JOIN, but the C.INSMF <> D.INSMF test in WHERE drops rows without D and partners
    // whose document equals the company's. NOME is the partner's name, selected for the ORDER BY.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("UPPER(A.LICIT)"))
        + QStringLiteral(" AS MODALI,\r\n") + TIPODOC(QStringLiteral("C")) + QStringLiteral(" AS TIPODOC_EMPRESA, ")
        + CNPJCREDOR(QStringLiteral("C")) + QStringLiteral(" AS DOC_EMPRESA,\r\n") + TIPODOC(QStringLiteral("D"))
        + QStringLiteral(" AS TIPODOC_SOCIO, ") + CNPJCREDOR(QStringLiteral("D"))
        + QStringLiteral(" AS DOC_SOCIO,\r\nS.CARGOSOCIO, S.TIPOREGISTRO, S.DT_JUNTACOMER, S.NUMREGISTRO, D.NOME\r\n")
        + comLicitantes(QStringLiteral("B"))
        + QStringLiteral("INNER JOIN DESFOR_SOCIOS S ON S.CODIF = C.CODIF\r\n"
                         "LEFT JOIN DESFOR D ON D.CODIF = S.CODIF_SOCIO\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + participaB + QStringLiteral(" AND C.INSMF <> D.INSMF ")
        + selecaoLicitacoes(v, QStringLiteral("A"), participaB) + QStringLiteral("\r\nORDER BY ANO, NOME");
}

// ---------------------------------------------------------------- proposals and winners

// The proposal lines L of the bidders and the process item Z they answer.
QString comPropostas()
{
    // L holds the proposal lines of bidder B in the process, and Z holds the process item each
    // line answers, matched through ITEMORCPED. Callers filter on alias B and read L and Z.
    return comLicitantes(QStringLiteral("B"))
        + QStringLiteral("INNER JOIN CADPRO L ON L.NUMLIC = A.NUMLIC AND L.CODIF = B.CODIF\r\n"
                         "INNER JOIN CADPROLIC Z ON Z.NUMLIC = A.NUMLIC AND Z.ITEM = L.ITEMORCPED\r\n");
}

// Used for proposals: only bidders with STATUS 'A', applied to the rows and to the process
// selection.
const QString admitido = QStringLiteral(" AND B.STATUS = 'A'");
// Used for winners: every proposal line classified 1 or higher, not only first place. A null SUBEM
// fails the test.
const QString classificado = QStringLiteral(" AND (L.SUBEM >= 1)");

QString sqlProposta(const ValoresExecucao &v)
{
    // No DISTINCT: each proposal line of an admitted bidder gives one line. A null lot is sent as
    // 1. The validity date comes from the process's DTENV and the delivery date from its DTREAL.
    return QStringLiteral("SELECT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"), true)
        + QStringLiteral(" AS MODALI, COALESCE(Z.LOTELIC, 1) AS LOTELIC, Z.ITEM AS ITEMLIC,\r\n")
        + documentoDoFornecedor() + QStringLiteral(", ") + quantidade(QStringLiteral("L.QUAN1"))
        + QStringLiteral(" AS QTD,\r\nL.VAUN1 AS VALOR_UNIT, A.DTENV AS DTVALIDADE, A.DTREAL AS DTENTREGA\r\n")
        + comPropostas() + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T")) + admitido
        + QStringLiteral(" ") + selecaoLicitacoes(v, QStringLiteral("A"), admitido);
}

QString sqlVencedor(const ValoresExecucao &v)
{
    // The lot is cast to an integer, with null read as '1'. CLASSIF carries the line's SUBEM, so a
    // classification of 2 goes out as '2'. The CADEST join keeps only items whose product is in
    // CADEST. Rows are ordered by number, year and modality.
    return QStringLiteral("SELECT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, CAST(COALESCE(Z.LOTELIC, '1') AS INTEGER) AS LOTELIC, Z.ITEM AS ITEMLIC,\r\n")
        + documentoDoFornecedor() + QStringLiteral(", ") + quantidade(QStringLiteral("L.QUAN1"))
        + QStringLiteral(" AS QTD,\r\nL.VAUN1 AS VALOR_UNIT, L.SUBEM AS CLASSIF, A.DTHOM AS DTHOMOLOGADO\r\n")
        + comPropostas() + QStringLiteral("INNER JOIN CADEST P ON P.CADPRO = Z.CADPRO\r\nWHERE ")
        + entidade(v, QStringLiteral("T")) + classificado + QStringLiteral(" ")
        + selecaoLicitacoes(v, QStringLiteral("A"), classificado) + QStringLiteral("\r\nORDER BY 1, 2, 3");
}

// ---------------------------------------------------------------- Certidao

// The certificates belong to the supplier registry, shared by every entity.
QString sqlCertidao(const ValoresExecucao &v)
{
    // No entity filter and no process selection: it takes every certificate with a court type set
    // that was issued in the run's month (v.mes, inserted as it is) of the fiscal year. TIPODOC is
    // the literal '3'.
    return QStringLiteral("SELECT A.TIPOCERT_TCE, '3' AS TIPODOC, ") + CNPJCREDOR(QStringLiteral("B"))
        + QStringLiteral(" AS CNPJCREDOR, A.DOCNUMCRC, A.DATAEMICRC, A.DATAFIM\r\n"
                         "FROM DESFORCRC A\r\n"
                         "INNER JOIN DESFOR B ON B.CODIF = A.CODIF\r\n"
                         "WHERE A.TIPOCERT_TCE IS NOT NULL AND EXTRACT(MONTH FROM A.DATAEMICRC) = ")
        + v.mes + QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAEMICRC) = ") + sqlTexto(v.Mexer);
}

} // namespace

void ParticipanteLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ParticipanteLicitacao", .assunto = assunto,
        .montarSql = sqlParticipante,
        .campos = {camposProcesso(v), campo("TIPODOC", "S", 2), campo("CNPJCREDOR", "S", 15)},
    });
}

void ConvidadoLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ConvidadoLicitacao", .assunto = assunto,
        .montarSql = sqlConvidado,
        .campos = {
            camposProcesso(v),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campo("DTREAL", "DTRACO", 10),
        },
    });
}

void SituacaoParticipanteLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "SituacaoParticipanteLicitacao", .assunto = assunto,
        .montarSql = sqlSituacaoParticipante,
        .campos = {
            camposProcesso(v),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campoComoLido("TIPO"),
            campo("DTREAL", "DTRACO", 10),
        },
    });
}

void QuadroSocietario(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // NOME is read only to order the query, so no field writes it.
    escreverLayout(g, {
        .nome = "QuadroSocietario", .assunto = assunto,
        .montarSql = sqlQuadroSocietario,
        .campos = {
            camposProcesso(v),
            campo("TIPODOC_EMPRESA", "S", 2),
            campo("DOC_EMPRESA", "S", 15),
            campo("TIPODOC_SOCIO", "S", 2),
            campo("DOC_SOCIO", "S", 15),
            campo("CARGOSOCIO", "N", 2),
            campo("TIPOREGISTRO", "N", 1),
            campo("DT_JUNTACOMER", "DTRACO", 10),
            campo("NUMREGISTRO", "N", 15),
        },
    });
}

void PropostaLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "PropostaLicitacao", .assunto = assunto,
        .montarSql = sqlProposta,
        .campos = {
            camposProcesso(v),
            campo("LOTELIC", "N", 9),
            campo("ITEMLIC", "N", 9),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campoComoLido("QTD"),
            campo("VALOR_UNIT", "V", 16),
            campo("DTVALIDADE", "DTRACO", 10),
            campo("DTENTREGA", "DTRACO", 10),
        },
    });
}

void VencedorLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "VencedorLicitacao", .assunto = assunto,
        .montarSql = sqlVencedor,
        .campos = {
            camposProcesso(v),
            campo("LOTELIC", "N", 9),
            campo("ITEMLIC", "N", 9),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campoComoLido("QTD"),
            campo("VALOR_UNIT", "V", 16),
            campo("CLASSIF", "S", 3),
            campo("DTHOMOLOGADO", "DTRACO", 10),
        },
        // A lot that is not a number stops the layout: no line goes for the month.
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &r) {
                                 // The check is fed the run's entity, month and fiscal year, not
                                 // the query's rows.
                                 return TMSG::VencedorLicitacao_INCON(r.IDPESSOA, r.mes, r.Mexer);
                             },
                             .modo = VerificacaoGeral::Modo::Parar},
    });
}

void CancelamentoVencedorLicitacao(GeradorArquivos &g)
{
    // No query runs: the file is written with no lines.
    escreverLayoutVazio(g, QStringLiteral("CancelamentoVencedorLicitacao"), assunto);
}

void Certidao(GeradorArquivos &g)
{
    // A procurement resend sends no certificate: not even an empty file.
    if (g.valores.REENVIO)
        return;
    // The first field is the entity's IDPESSOA; the rest come from the certificate and its
    // supplier.
    escreverLayout(g, {
        .nome = "Certidao", .assunto = assunto,
        .montarSql = sqlCertidao,
        .campos = {
            valorFixo(g.valores.IDPESSOA, "S", 7),
            campo("TIPOCERT_TCE", "S", 2),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campo("DOCNUMCRC", "S", 30),
            campo("DATAEMICRC", "DTRACO", 10),
            campo("DATAFIM", "DTRACO", 10),
        },
    });
}
