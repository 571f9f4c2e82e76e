/*
 * Builds the daily package's four groups once, in run order. The check tree, the flat layout list
 * and the node captions are all derived from them. Each derived table is a function-local static
 * built from gruposDiarios on first use, so the group list alone sets the layout order. The
 * registry and planning entries are pendente and have no writer. The accounting and procurement
 * entries bind writers.
 */
#include "daily/GruposDiarios.h"

#include "generator/layouts/empenhos/LayoutsEmpenhos.h"
#include "generator/layouts/licitacoes/LayoutsLicitacoes.h"

#include <QHash>
#include <utility>

namespace {

// The captions of the daily-only layout nodes, as the court names each file of the package; the
// layouts the monthly package also sends keep the monthly tree's caption (descricaoLayout).
const std::pair<const char *, const char *> descricoesSoDiarias[] = {
    {"Empenho", "EMPENHOS"},
    {"DetalheEmpenho", "DETALHES EMPENHOS EMITIDOS DO EXERCÍCIO"},
    {"NumeroLicitacao", "CADASTRO DOS NÚMEROS DE LICITAÇÕES"},
    {"Licitacao", "CADASTRO DOS EDITAIS DE LICITAÇÕES"},
    {"DescarteLicitacao", "CADASTRO DOS NÚMEROS DE LICITAÇÕES DESCARTADOS"},
};

// Each group holds a tree title, a status caption and a routine: its name, log suffix, subject and
// entries. The list order is the run order, and grupoLicitacaoDiario relies on procurement being
// last.
std::vector<GrupoDiario> montarGrupos()
{
    return {
        {QStringLiteral("TABELAS CADASTRAIS"), QStringLiteral("Tabelas Cadastrais"),
         {QStringLiteral("GERA_CADASTRO"), QStringLiteral("CAD"), QStringLiteral("Cadastros"), {
             pendente("PessoaAM"),
             pendente("LeiAto"),
             pendente("InexistenciaDocumentoPessoa"),
         }}},
        {QStringLiteral("MÓDULO PLANEJAMENTO E ORÇAMENTO"), QStringLiteral("Módulo Planejamento"),
         {QStringLiteral("GERA_PLANEJAMENTO"), QStringLiteral("PLA"), QStringLiteral("Planejamento"), {
             pendente("FonteReceita"),
             pendente("ConsolidacaoLOA"),
             pendente("Orgao"),
             pendente("Unidade"),
             pendente("ProgramaLOA"),
             pendente("ProjetoAtividade"),
             pendente("PlanoDespOrcamentaria"),
             pendente("PrevisaoInicialDespesa"),
             pendente("AtualizacaoPrevisaoDespesa"),
             pendente("LeiCreditoAdicional"),
             pendente("AtoAlteracaoOrcamentaria"),
             pendente("AlteracaoOrcamentaria"),
             pendente("AutorizacaoCreditoAdicional"),
             pendente("ExclusaoCreditoAdicional"),
         }}},
        {QStringLiteral("MÓDULO CONTÁBIL"), QStringLiteral("Módulo Contábil"),
         {QStringLiteral("GERA_CONTABIL"), QStringLiteral("CON"), QStringLiteral("Contábil"), {
             escritor("Empenho", Empenho),
             escritor("DetalheEmpenho", Empenho_Detalhe),
         }}},
        {QStringLiteral("MÓDULO LICITAÇÕES"), QStringLiteral("Módulo Licitação"),
         {QStringLiteral("GERA_LICITACAO"), QStringLiteral("LIC"), QStringLiteral("Licitações"), {
             escritor("NumeroLicitacao", NumeroLicitacao),
             escritor("Licitacao", Licitacao),
             escritor("DescarteLicitacao", DescarteLicitacao),
         }}},
    };
}

} // namespace

const std::vector<GrupoDiario> &gruposDiarios()
{
    static const std::vector<GrupoDiario> grupos = montarGrupos();
    return grupos;
}

const GrupoDiario &grupoLicitacaoDiario()
{
    // Takes the last group, so the procurement group must stay at the end of montarGrupos.
    return gruposDiarios().back();
}

const std::vector<GrupoLayouts> &arvoreDiaria()
{
    // One tree node per group, its layouts in entry order, pending ones included.
    static const std::vector<GrupoLayouts> arvore = [] {
        std::vector<GrupoLayouts> r;
        for (const GrupoDiario &g : gruposDiarios()) {
            GrupoLayouts grupo{g.titulo, {}};
            for (const EntradaRotina &e : g.rotina.escritores)
                grupo.layouts << e.layout;
            r.push_back(grupo);
        }
        return r;
    }();
    return arvore;
}

const QStringList &layoutsDiarios()
{
    static const QStringList todos = [] {
        QStringList r;
        // Concatenates the layouts in group order, so PessoaAM comes first and DescarteLicitacao
        // last.
        for (const GrupoLayouts &g : arvoreDiaria())
            r += g.layouts;
        return r;
    }();
    return todos;
}

bool layoutDiario(const QString &nome)
{
    return layoutsDiarios().contains(nome);
}

QString legendaLayoutDiario(const QString &nome)
{
    static const QHash<QString, QString> tabela = [] {
        QHash<QString, QString> r;
        for (const auto &[layout, descricao] : descricoesSoDiarias)
            r.insert(QString::fromUtf8(layout), QString::fromUtf8(descricao));
        return r;
    }();
    // "Empenho" gives "Empenho | EMPENHOS". A name missing from the daily table, such as "Orgao",
    // takes descricaoLayout's caption instead.
    return nome + QStringLiteral(" | ") + (tabela.contains(nome) ? tabela.value(nome) : descricaoLayout(nome));
}

bool layoutDiarioComEscritor(const QString &nome)
{
    // The first entry with the name decides. A pending entry answers false, and so does a name
    // found in no group.
    for (const GrupoDiario &g : gruposDiarios())
        for (const EntradaRotina &e : g.rotina.escritores)
            if (e.layout == nome)
                return e.escritor != nullptr;
    return false;
}
