/*
 * Budget checks of the month or the year. Most hand fixed rule numbers and the arguments from
 * argumentosVerificacao to conferirRegras, holding an AguardeVerificacao for the whole call; the
 * rest run their own look-ups. ProgramacaoFinanceira_MSG271 searches for the year's act and logs
 * when none is found. FonteReceita_MSG runs two queries over the application codes, each through
 * registrarCodigos on CdsAux3.
 */
#include "validation/checks/VerificacoesOrcamento.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/CruzamentoDiario.h"

namespace {

using namespace TMSG;

// A check of rules whose layout totals need only the entity (the year is the database's).
bool conferirDaEntidade(const QString &assunto, std::initializer_list<int> regras, const QString &entidade)
{
    // The window object lives until the function returns, so it spans the whole rule check.
    AguardeVerificacao aguarde(assunto);
    return conferirRegras(regras, argumentosVerificacao(entidade));
}

// COALESCE makes a NULL court source count as empty; the next query takes the opposite test, so a
// code is logged by at most one of the two.
const QString sqlSemFonte = QStringLiteral(
    "SELECT A.VINCODIGO FROM VINCODIGO A WHERE COALESCE(A.VINCODIGO_TCE2, '') = '' ORDER BY A.VINCODIGO");
const QString sqlFonteInexistente = QStringLiteral(
    "SELECT A.VINCODIGO FROM VINCODIGO A\r\n"
    "WHERE COALESCE(A.VINCODIGO_TCE2, '') <> ''\r\n"
    "AND NOT EXISTS (SELECT 1 FROM PR_ASSOCIAFONTES P WHERE P.CODIGO = CAST(A.VINCODIGO_TCE2 AS INTEGER))\r\n"
    "ORDER BY A.VINCODIGO");

// One entry per application code the query returns.
bool registrarCodigos(const QString &sql, const QString &descricao)
{
    bool registrou = false;
    // The ARQUIVO is fixed here; only the description comes from the caller.
    percorrer(DM().CdsAux3, sql, [&](const ClientDataSet &cds, int linha) {
        Log(QStringLiteral("FonteReceita"), descricao,
            QStringLiteral("MÓDULO Varquel - FONTES \r(CÓDIGO DE APLICAÇÃO Nº ")
                + cds.campo(QStringLiteral("VINCODIGO")).comoTexto() + QStringLiteral(")"),
            linha);
        registrou = true;
    });
    return registrou;
}

} // namespace

namespace TMSG {

bool ConsolidacaoLOA_MSG(const QString &entidade)
{
    return conferirDaEntidade(QStringLiteral("ConsolidacaoLOA"), {5144}, entidade);
}

bool PrevisaoInicialReceita_MSG(const QString &entidade)
{
    return conferirDaEntidade(QStringLiteral("PrevisaoInicialReceita"), {5149, 5150}, entidade);
}

bool PrevisaoAtualizadaReceita_MSG(const QString &entidade)
{
    return conferirDaEntidade(QStringLiteral("PrevisaoAtualizadaReceita"), {5152, 5153}, entidade);
}

bool PrevisaoInicialDespesa_MSG(const QString &entidade)
{
    return conferirDaEntidade(QStringLiteral("PrevisaoInicialDespesa"), {5154}, entidade);
}

bool AlteracaoOrcamentaria_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("AlteracaoOrcamentaria"));
    return conferirRegras({5160, 5161, 5162}, argumentosVerificacao(entidade, mes, ano));
}

bool ProgramacaoFinanceira_MSG(const QString &entidade, const QString &mes)
{
    AguardeVerificacao aguarde(QStringLiteral("ProgramacaoFinanceira"));
    return conferirRegras({5163, 5166}, argumentosVerificacao(entidade, mes));
}

QString ProgramacaoFinanceira_MSG271(const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("ProgramacaoFinanceira"));
    // Only the year is given; entity and month stay empty.
    const ArgumentosVerificacao args = argumentosVerificacao(QString(), QString(), ano);
    // The key values follow the order of the index fields: the table name, scope 55, 'N' for not
    // excluded, and the year.
    const std::optional<QString> codigo = buscarLeiAto(QStringLiteral("TB;ESCOPO_COD;EXCLUIDO_SIMAM;ANOINICIAL"),
                                                       {QStringLiteral("CAD_LEISDIVERSAS"), 55, QStringLiteral("N"), args.ano});
    if (codigo)
        return *codigo;
    // With no row to point at, the single entry is numbered 1.
    Log(QStringLiteral("ProgramacaoFinanceira"),
        QStringLiteral("ERRO 271: Não foi criado a lei diversa de Instrumento de Programação Financeira."),
        QStringLiteral("MÓDULO PPA - CADASTRO DE LEIS DIVERSAS - CRIAR A LEI DIVERSA UTILIZANDO O ESCOPO = "
                       "\"Instrumento de Programação Financeira\""),
        1);
    // An empty text tells the caller that no act was found.
    return QString();
}

bool FonteReceita_MSG()
{
    AguardeVerificacao aguarde(QStringLiteral("FonteReceita"));
    // Both queries run before their results are combined, so both kinds of code are logged in one
    // run.
    const bool semFonte = registrarCodigos(
        sqlSemFonte,
        QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a fonte do TCE.\rO arquivo não pode ser gerado..."));
    const bool inexistente = registrarCodigos(
        sqlFonteInexistente,
        QStringLiteral("Existe(m) código(s) de aplicação com informação relacionada que não existe no cadastro de fonte do TCE."));
    return semFonte || inexistente;
}

} // namespace TMSG
