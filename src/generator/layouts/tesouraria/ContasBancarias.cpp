// The entity's bank accounts (sent once each, and when closed), the treasurer who answers for
// them and the end of that responsibility in December, and the creditors' bank accounts (sent
// once each).
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/execucao/PreparacaoDados.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/tesouraria/ComumTesouraria.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"
#include "validation/checks/VerificacoesTesouraria.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace tesouraria;

namespace {

// The entity's accounts (A) with their entity (T).
QString deContas(const ValoresExecucao &v, const QString &juncoes = {})
{
    // The extra joins go between the entity join and WHERE, so each must end with its own line
    // break, as the AGENCIA join does. Callers append their conditions after the entity filter,
    // which is why the literal fragments they add begin with " AND".
    return QStringLiteral("FROM DESCON A\r\nINNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n") + juncoes
        + QStringLiteral("WHERE ") + entidadeDaExecucao(v);
}

// The opening package sends the accounts opened before the fiscal year; a month, those opened
// in the fiscal year in that month or later.
QString abertasNoPacote(const ValoresExecucao &v)
{
    // The opening package is handed to anoAnterior on the opening date. For a month, v.mes goes
    // into the SQL as it is while v.Mexer goes through sqlTexto; with month 5 the filter keeps
    // accounts opened from May to December of the year Mexer.
    if (v.pacote == PacoteMensal::AberturaExercicio)
        return anoAnterior(v, QStringLiteral("A.DTLAN"));
    return QStringLiteral(" AND EXTRACT(MONTH FROM A.DTLAN) >= ") + v.mes
        + QStringLiteral(" AND EXTRACT(YEAR FROM A.DTLAN) = ") + sqlTexto(v.Mexer);
}

// AGENCIA is cut to four characters after its dash is removed, so "1234-5" becomes "1234". UF
// falls back to the first EST of CADCLI when the agency has no UF or no AGENCIA row matches, the
// LEFT JOIN keeping such accounts. IBGE is characters 3 to 7 of CODCIDADE and TIPO is always '99'.
// A NULL ENVIADO_TCE counts as 'N', so only accounts marked 'S' are left out.
QString sqlContaBancaria(const ValoresExecucao &v)
{
    return QStringLiteral(
               "SELECT DISTINCT A.CONTA, A.BANCO, SUBSTRING(REPLACE(CAST(A.AGENCIA AS VARCHAR(10)), '-', '') FROM 1 FOR 4) "
               "AS AGENCIA,\r\nA.CONTAC, A.VINCODIGO AS FONTE, '99' AS TIPO, "
               "COALESCE(G.UF, (SELECT FIRST 1 CL.EST FROM CADCLI CL)) AS UF,\r\n"
               "SUBSTRING(G.CODCIDADE FROM 3 FOR 5) AS IBGE, CAST(A.DTLAN AS DATE) AS DTABERTURA, "
               "A.NOME_COMPLETO AS NOME\r\n")
        + deContas(v, QStringLiteral("LEFT JOIN AGENCIA G ON G.AGENCIA = A.AGENCIA\r\n")) + contaDeMovimento(QStringLiteral("A"))
        + QStringLiteral(" AND COALESCE(A.ENVIADO_TCE, 'N') <> 'S'") + abertaNoAno(v, QStringLiteral("A"))
        + abertasNoPacote(v) + QStringLiteral("\r\nORDER BY A.CONTA");
}

// Marks in DESCON by CONTA, the same column sqlContaBancaria returns for the account.
const MarcaEnvio marcaConta{.tabela = QStringLiteral("DESCON"), .chave = {QStringLiteral("CONTA")},
                            .colunas = {QStringLiteral("CONTA")}};

// This query takes nothing from ValoresExecucao: no entity, month or year filter, only
// ENVIADO_TCE. TIPODOC maps CODTIP 1 to 3 and 2 to 2; any other CODTIP gives NULL. The raw AGENCIA
// is selected beside AGENCIA4: the layout writes only AGENCIA4, and AGENCIA is one of the
// marcaContaCredor columns.
const QString sqlContaBancariaCredor = QStringLiteral(
    "SELECT A.SEQ_ORDCRO AS IDCONTA, A.CONTA, A.UF, A.CODIF, A.AGENCIA,\r\n"
    "SUBSTRING(REPLACE(A.AGENCIA, '-', '') FROM 1 FOR 4) AS AGENCIA4, A.BANCO,\r\n")
    + semPontuacao(QStringLiteral("B.INSMF")) + QStringLiteral(" AS CNPJCREDOR,\r\n"
    "SUBSTRING(A.CODCIDADE FROM 3 FOR 5) AS IBGE, CASE B.CODTIP WHEN 1 THEN 3 WHEN 2 THEN 2 END AS TIPODOC\r\n"
    "FROM DESFOR_BANCO A\r\nINNER JOIN DESFOR B ON B.CODIF = A.CODIF\r\n"
    "WHERE COALESCE(A.ENVIADO_TCE, 'N') <> 'S'\r\nORDER BY A.SEQ_ORDCRO, A.CODIF");

// A row is told apart by CODIF, BANCO, AGENCIA and CONTA together, so two accounts with the same
// CODIF are marked separately.
const MarcaEnvio marcaContaCredor{
    .tabela = QStringLiteral("DESFOR_BANCO"),
    .chave = {QStringLiteral("CODIF"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA")},
    .colunas = {QStringLiteral("CODIF"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA")}};

// IDCONTA is CONTA without dots and dashes, "12.345-6" becoming "123456". Rows are chosen only by
// DATA_ENCERRA falling in the run's month through dataNoMes; with no ENVIADO_TCE filter and no
// marcaEnvio, running the same month again selects the same closures.
QString sqlDesativacao(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT REPLACE(REPLACE(A.CONTA, '.', ''), '-', '') AS IDCONTA, A.DATA_ENCERRA\r\n") + deContas(v)
        + contaDeMovimento(QStringLiteral("A")) + dataNoMes(v, QStringLiteral("A.DATA_ENCERRA"))
        + QStringLiteral("\r\nORDER BY 1");
}

// The treasurer of the entity: CPF without punctuation and the years the mandate starts and ends.
const QString colunasTesoureiro = QStringLiteral("A.EMPRESA, ") + semPontuacao(QStringLiteral("T.CPF_TESOU"))
                                   + QStringLiteral(" AS CPF, T.INIMANDATO_TESOU AS DTINI");

// An investment account answers through the open checking account with the same CONTAC.
QString contaResponsavel(const ValoresExecucao &v)
{
    // COALESCE on C.BALCO lets an account with no BALCO count as a checking account. When several
    // match, FIRST 1 with ORDER BY C.CONTA takes the lowest CONTA; when none does, the outer
    // COALESCE keeps the investment account's own CONTA.
    return QStringLiteral("CASE WHEN A.BALCO LIKE '3114%' THEN COALESCE((SELECT FIRST 1 C.CONTA FROM DESCON C "
                          "WHERE C.CONTAC = A.CONTAC AND C.EMPRESA = A.EMPRESA AND COALESCE(C.BALCO, '') NOT LIKE '3114%'")
        + naoCaixa(QStringLiteral("C")) + abertaNoAno(v, QStringLiteral("C"))
        + QStringLiteral(" ORDER BY C.CONTA), A.CONTA) ELSE A.CONTA END");
}

QString sqlResponsavel(const ValoresExecucao &v)
{
    // DISTINCT folds investment accounts that resolve to the same checking account into one row
    // per account and treasurer.
    return QStringLiteral("SELECT DISTINCT ") + contaResponsavel(v) + QStringLiteral(" AS CONTA, ") + colunasTesoureiro
        + QStringLiteral("\r\n") + deContas(v) + naoCaixa(QStringLiteral("A")) + abertaNoAno(v, QStringLiteral("A"))
        + QStringLiteral("\r\nORDER BY 1");
}

QString sqlBaixaResponsavel(const ValoresExecucao &v)
{
    // v.mes is compared with '12' inside the SQL, so in any month but December the WHERE clause is
    // false and no rows come back. TIPOBAIXA is always 1 and IDCONTA loses dots and dashes as in
    // sqlDesativacao.
    return QStringLiteral("SELECT DISTINCT REPLACE(REPLACE(A.CONTA, '.', ''), '-', '') AS IDCONTA, ") + colunasTesoureiro
        + QStringLiteral(", 1 AS TIPOBAIXA, T.FIMMANDATO_TESOU AS DTFIM\r\n") + deContas(v) + naoCaixa(QStringLiteral("A"))
        + abertaNoAno(v, QStringLiteral("A")) + QStringLiteral(" AND ") + v.mes + QStringLiteral(" = '12'")
        + QStringLiteral("\r\nORDER BY 1");
}

// A mandate year as the court reads the day it starts or ends: "2013" + "-01-01".
CampoLayout anoDoMandato(const QString &coluna, const QString &dia)
{
    // The column is read as text and dia appended, so a DTFIM of year Y with "-12-31" is written
    // as "Y-12-31".
    return calculadoComoLido({coluna}, [dia](const EntradasCampo &e) { return e[0] + dia; });
}

} // namespace

void ContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ContaBancaria", .assunto = assunto,
        .montarSql = sqlContaBancaria,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoIdentificadorConta("CONTA", v),
            campo("BANCO", "N", 3),
            campo("AGENCIA", "S", 7),
            campo("CONTAC", "S", 14),
            campo("FONTE", "S", 5),
            campo("IBGE", "N", 5),
            campo("UF", "S", 2),
            campo("NOME", "S", 80),
            campoComoLido("TIPO"),
            campo("DTABERTURA", "DTRACO", 10),
        },
        // The accounts and agencies of the whole registry are checked first; errors flag the
        // file even when no account is sent this month.
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &) { return TMSG::ContaBancaria_MSG(); }},
        .marcaEnvio = marcaConta,
    });
}

void ContaBancariaCredor(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "ContaBancariaCredor", .assunto = assunto,
        .sql = sqlContaBancariaCredor,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoComoLido("IDCONTA"),
            campo("BANCO", "N", 3),
            campoComoLido("AGENCIA4"),
            campoComoLido("CONTA"),
            campoComoLido("TIPODOC"),
            campoComoLido("CNPJCREDOR"),
            campoComoLido("IBGE"),
            campo("UF", "S", 2),
        },
        // Before the query: every new creditor account gets its court number.
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &) {
            PREENCHE_SEQCONTACREDOR();
            // The lambda always yields false; its only work is the numbering call.
            return false;
        }},
        .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::ContaBancariaCredor_MSG(c); },
        .marcaEnvio = marcaContaCredor,
    });
}

void DesativacaoContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "DesativacaoContaBancaria", .assunto = assunto,
        .montarSql = sqlDesativacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("IDCONTA", "S", 10),
            campo("DATA_ENCERRA", "DTRACO", 10),
        },
    });
}

void ReversaoDesativacaoContaBancaria(GeradorArquivos &g)
{
    // No query is given, only the layout name and subject.
    escreverLayoutVazio(g, QStringLiteral("ReversaoDesativacaoContaBancaria"), assunto);
}

void ResponsavelContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // CONTA here is the account chosen by contaResponsavel, so an investment account is identified
    // by its checking account; only the mandate start is sent.
    escreverLayout(g, {
        .nome = "ResponsavelContaBancaria", .assunto = assunto,
        .montarSql = sqlResponsavel,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campoIdentificadorConta("CONTA", v),
            campo("CPF", "S", 15),
            anoDoMandato("DTINI", QStringLiteral("-01-01")),
        },
        .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::ResponsavelContaBancaria_MSG(c); },
    });
}

void BaixaResponsavelContaBancaria(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The mandate years go through anoDoMandato, the start as January 1 and the end as December
    // 31; the last field is a fixed empty value of width 250.
    escreverLayout(g, {
        .nome = "BaixaResponsavelContaBancaria", .assunto = assunto,
        .montarSql = sqlBaixaResponsavel,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("IDCONTA", "S", 10),
            campo("CPF", "S", 15),
            anoDoMandato("DTINI", QStringLiteral("-01-01")),
            anoDoMandato("DTFIM", QStringLiteral("-12-31")),
            campo("TIPOBAIXA", "N", 2),
            valorFixo(QString(), "S", 250),
        },
        .verificacaoRegistro = [](ClientDataSet &c) { return TMSG::BaixaResponsavelContaBancaria_MSG(c); },
    });
}
