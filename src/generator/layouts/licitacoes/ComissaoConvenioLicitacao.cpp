// The commission that runs a procurement process and the agreements (convênios) that fund it.
#include "data/dataset/ClientDataSet.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/licitacoes/LayoutsLicitacoes.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"

using namespace licitacoes;

namespace {

const QString assunto = QStringLiteral("Licitações");

// ---------------------------------------------------------------- ComponenteComissaoLicitacao

const QString atribuicaoDoCargo = QStringLiteral(
    "CASE WHEN UPPER(B.CARGO) LIKE '%LEILO%' THEN '1' WHEN UPPER(B.CARGO) LIKE '%MEMBR%' THEN '2' "
    "WHEN UPPER(B.CARGO) LIKE '%PRESI%' THEN '3' WHEN UPPER(B.CARGO) LIKE '%SECRE%' THEN '4' "
    "WHEN UPPER(B.CARGO) LIKE '%DESIG%' THEN '5' ELSE '6' END");

// The WHENs are tried in order against the upper-cased position type, so 'Servidor efetivo' gives
// '1'. A type matching none of them has no ELSE and leaves CARGONAT null. Only the '%OUTRA%' case
// also sends the position's name in CARGO, as the query shows.
const QString naturezaDoCargo = QStringLiteral(
    "CASE WHEN UPPER(B.CARGOTP) LIKE '%SERVIDOR EFETIVO%' THEN '1' WHEN UPPER(B.CARGOTP) LIKE '%EMPREGO TEMP%' THEN '2' "
    "WHEN UPPER(B.CARGOTP) LIKE '%CARGO COMISS%' THEN '3' WHEN UPPER(B.CARGOTP) LIKE '%AGENTE POL%' THEN '4' "
    "WHEN UPPER(B.CARGOTP) LIKE '%OUTRA%' THEN '99' END");

QString sqlComponenteComissao(const ValoresExecucao &v)
{
    // One line per member of each commission linked to a selected process of the run's entity,
    // found through LICITCOMISS; DISTINCT folds the repeats the joins can produce. Members whose
    // name is null or blank after trimming are dropped. The CPF loses its dots and hyphen, so
    // '123.456.789-00' becomes '12345678900', and TIPODOC is the literal '2' on every row. The
    // rows come ordered by year, member name and process number.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, A.PROCLIC, A.LICIT, C.CODCOMISS, B.NOME, '2' AS TIPODOC,\r\n"
                         "REPLACE(REPLACE(B.CPF, '.', ''), '-', '') AS CPF,\r\n")
        + atribuicaoDoCargo + QStringLiteral(" AS ATRIBUICAO,\r\n") + naturezaDoCargo
        + QStringLiteral(" AS CARGONAT,\r\n"
                         "CASE WHEN UPPER(B.CARGOTP) LIKE '%OUTRA%' THEN B.CARGO ELSE '' END AS CARGO\r\n"
                         "FROM CADLIC A\r\n"
                         "INNER JOIN LICITCOMISS D ON D.NUMLIC = A.NUMLIC\r\n"
                         "INNER JOIN COMISSAO C ON C.CODCOMISS = D.CODCOMISS\r\n"
                         "INNER JOIN MEMBROS B ON B.CODCOMISS = C.CODCOMISS\r\n"
                         "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + QStringLiteral(" AND COALESCE(TRIM(B.NOME), '') <> ''")
        + selecaoLicitacoes(v, QStringLiteral("A")) + QStringLiteral("\r\nORDER BY ANO, NOME, NUMPRO");
}

// The commission's designation act must be in the registry of laws and acts; when it is not,
// the line goes with an empty act and the log says where to register it.
bool atoDaComissaoAusente(GeradorArquivos &g, ClientDataSet &cds)
{
    // A non-empty control code for the commission in the fiscal year Mexer means the act is
    // registered, and the record passes.
    if (!codigoLeiAto(cds.campo(QStringLiteral("CODCOMISS")).comoTexto(), QStringLiteral("COMISSAO"), g.valores.Mexer)
             .isEmpty())
        return false;
    // The log carries the layout name, the message, where to register the act (with this row's
    // process number and modality) and the record's number in the dataset.
    g.Log(QStringLiteral("ComponenteComissaoLicitacao"),
          QStringLiteral("O código de controle do ato de designação da comissão de licitações não foi importado no "
                         "cadastro de Leis e Atos do Varquel\r ou não foi informado no cadastro da licitação."),
          QStringLiteral("MÓDULO Varquel - CADASTRO DE LEIS E ATOS \rMÓDULO COMPRAS - CADASTRO DE LICITAÇÕES "
                         "(LICITAÇÃO Nº ")
              + cds.campo(QStringLiteral("PROCLIC")).comoTexto() + QStringLiteral(" MODALIDADE ")
              + cds.campo(QStringLiteral("LICIT")).comoTexto() + QStringLiteral(")"),
          cds.numeroRegistro());
    // Returning true reports to the writer that this record failed its check.
    return true;
}

// ---------------------------------------------------------------- the agreements

// The items of the process whose allotment sheet uses an application code tied to agreements,
// and the agreement of the same group, code and entity.
QString sqlConvenios(const ValoresExecucao &v, const QString &colunaSeq, const QString &condicao,
                     const QString &selecao)
{
    // Shared by both agreement layouts. The join chain runs from item A to process B, then through
    // the item's allotment sheet C (by FICHA) to its application code D (group and code), then to
    // the agreement F of the same group, code and company as the sheet, then to the process's
    // entity T. colunaSeq names the agreement column that is sent, condicao filters D and F, and
    // selecao picks the processes. DISTINCT folds several items of one process on the same
    // agreement into one line.
    return QStringLiteral("SELECT DISTINCT B.NUMPRO, B.ANO AS ANOLIC, ") + MODALI(QStringLiteral("B.LICIT"))
        + QStringLiteral(" AS MODALI, ") + colunaSeq
        + QStringLiteral("\r\nFROM CADPROLIC A\r\n"
                         "INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC\r\n"
                         "INNER JOIN DESDIS C ON C.FICHA = A.FICHA\r\n"
                         "INNER JOIN VINCODIGO D ON D.VINGRUPO = C.VINGRUPO AND D.VINCODIGO = C.VINCODIGO\r\n"
                         "INNER JOIN CADCONV F ON F.VINGRUPO = C.VINGRUPO AND F.VINCODIGO = C.VINCODIGO "
                         "AND F.EMPRESA = C.EMPRESA\r\n"
                         "INNER JOIN TABEMPRESA T ON T.EMPRESA = B.EMPRESA\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + condicao + selecao;
}

// It goes in twice, as the row filter and as the extra condition given to selecaoLicitacoes, so
// the process selection applies it too. An agreement with a null or empty PR_CODSIT matches this
// one, and any other matches the SIT variant's '<>' test.
const QString convenioSemSituacao = QStringLiteral(" AND D.VINCULADO = 'S' AND COALESCE(F.PR_CODSIT,'') = ''");

QString sqlLicitacaoXConvenio(const ValoresExecucao &v)
{
    // The agreement's SEQ_ORDCRO goes out as SEQ_CONV, written as a number of width 9.
    return sqlConvenios(v, QStringLiteral("F.SEQ_ORDCRO AS SEQ_CONV"), convenioSemSituacao,
                        selecaoLicitacoes(v, QStringLiteral("B"), convenioSemSituacao, FormaMes::Em));
}

// Agreements that have a situation code: processes of the notice's month only.
QString sqlLicitacaoXConvenioSIT(const ValoresExecucao &v)
{
    // PR_CODSIT goes out as SEQ, written as text of width 9. The process selection receives no
    // extra condition here.
    return sqlConvenios(v, QStringLiteral("F.PR_CODSIT AS SEQ"),
                        QStringLiteral(" AND D.VINCULADO = 'S' AND COALESCE(F.PR_CODSIT,'') <> ''"),
                        selecaoMes(v, QStringLiteral("B"), FormaMes::Em));
}

} // namespace

void ComponenteComissaoLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The per-record check captures g by reference so it can write to the run's log. It is only
    // called while escreverLayout runs.
    escreverLayout(g, {
        .nome = "ComponenteComissaoLicitacao", .assunto = assunto,
        .montarSql = sqlComponenteComissao,
        .campos = {
            camposProcesso(v),
            campoCodigoLeiAto("CODCOMISS", "COMISSAO", v.Mexer, "S", 7),
            campo("TIPODOC", "S", 2),
            campo("CPF", "S", 15),
            campo("ATRIBUICAO", "S", 1),
            campo("CARGONAT", "S", 2),
            campo("CARGO", "S", 50),
        },
        .verificacaoRegistro = [&g](ClientDataSet &cds) { return atoDaComissaoAusente(g, cds); },
    });
}

void LicitacaoXConvenio(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The query renames the process year to ANOLIC, so camposProcesso is told to read that column
    // instead of its default.
    escreverLayout(g, {
        .nome = "LicitacaoXConvenio", .assunto = assunto,
        .montarSql = sqlLicitacaoXConvenio,
        .campos = {camposProcesso(v, "ANOLIC"), campo("SEQ_CONV", "N", 9)},
    });
}

void LicitacaoXConvenioSIT(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Only the query and the SEQ column differ from LicitacaoXConvenio.
    escreverLayout(g, {
        .nome = "LicitacaoXConvenioSIT", .assunto = assunto,
        .montarSql = sqlLicitacaoXConvenioSIT,
        .campos = {camposProcesso(v, "ANOLIC"), campo("SEQ", "S", 9)},
    });
}

void LicitacaoXAcao(GeradorArquivos &g)
{
    // No query runs: escreverLayoutVazio writes this layout with no lines, under the same subject.
    escreverLayoutVazio(g, QStringLiteral("LicitacaoXAcao"), assunto);
}
