/*
 * Builds and reads a two-level tree of checkable layouts: one auto-tristate node per group, with
 * one checked child per layout whose text comes from the legend function. The other functions walk
 * only those children through paraCadaLayout and derive each key from the shown text with
 * chaveDaLegenda, so the legend must give text that maps back to its layout's key. Marks can be
 * read as a list of checked keys or as a MarcacaoLayouts, and written back from one.
 */
#include "generator/screens/ArvoreSelecaoLayouts.h"

#include <QTreeWidget>

namespace {

// Calls `f` with each layout node and its key, in tree order.
template <typename F>
void paraCadaLayout(const QTreeWidget *arvore, F f)
{
    // Only top-level nodes and their direct children are visited, and the key is recomputed from
    // text(0) on every walk.
    for (int g = 0; g < arvore->topLevelItemCount(); ++g) {
        QTreeWidgetItem *grupo = arvore->topLevelItem(g);
        for (int i = 0; i < grupo->childCount(); ++i)
            f(grupo->child(i), chaveDaLegenda(grupo->child(i)->text(0)));
    }
}

QTreeWidgetItem *criarGrupo(QTreeWidget *arvore, const GrupoLayouts &grupo,
                            const std::function<QString(const QString &)> &legenda)
{
    auto *no = new QTreeWidgetItem(arvore, {grupo.titulo});
    // Auto-tristate makes the group's check state follow its children, partly checked when only
    // some are.
    no->setFlags(no->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    for (const QString &layout : grupo.layouts) {
        auto *filho = new QTreeWidgetItem(no, {legenda(layout)});
        filho->setFlags(filho->flags() | Qt::ItemIsUserCheckable);
        filho->setCheckState(0, Qt::Checked);
    }
    return no;
}

} // namespace

void montarArvoreLayouts(QTreeWidget *arvore)
{
    montarArvoreLayouts(arvore, gruposLayouts(), legendaLayout);
}

void montarArvoreLayouts(QTreeWidget *arvore, const std::vector<GrupoLayouts> &grupos,
                         const std::function<QString(const QString &)> &legenda)
{
    // clear deletes the previous items, so pointers returned earlier by noDoLayout or noDoGrupo no
    // longer point at live items.
    arvore->clear();
    arvore->setHeaderHidden(true);
    for (const GrupoLayouts &grupo : grupos)
        criarGrupo(arvore, grupo, legenda)->setCheckState(0, Qt::Checked);
}

QStringList layoutsMarcados(const QTreeWidget *arvore)
{
    QStringList r;
    paraCadaLayout(arvore, [&r](const QTreeWidgetItem *no, const QString &chave) {
        if (no->checkState(0) == Qt::Checked)
            r << chave;
    });
    return r;
}

MarcacaoLayouts marcacaoDaArvore(const QTreeWidget *arvore)
{
    MarcacaoLayouts m;
    paraCadaLayout(arvore, [&m](const QTreeWidgetItem *no, const QString &chave) {
        // Every layout is recorded, unchecked ones as false, unlike layoutsMarcados, which lists
        // only checked keys.
        m.marcar(chave, no->checkState(0) == Qt::Checked);
    });
    return m;
}

void aplicarMarcacao(QTreeWidget *arvore, const MarcacaoLayouts &marcacao)
{
    paraCadaLayout(arvore, [&marcacao](QTreeWidgetItem *no, const QString &chave) {
        const Qt::CheckState estado = marcacao.marcado(chave) ? Qt::Checked : Qt::Unchecked;
        // Nodes already in the wanted state are left untouched.
        if (no->checkState(0) != estado)
            no->setCheckState(0, estado);
    });
}

QTreeWidgetItem *noDoLayout(const QTreeWidget *arvore, const QString &nome)
{
    QTreeWidgetItem *achado = nullptr;
    paraCadaLayout(arvore, [&](QTreeWidgetItem *no, const QString &chave) {
        // The first node in tree order with that key wins; the result stays nullptr when none
        // matches.
        if (!achado && chave == nome)
            achado = no;
    });
    return achado;
}

QTreeWidgetItem *noDoGrupo(const QTreeWidget *arvore, const QString &titulo)
{
    // Groups are matched by their exact title, not through chaveDaLegenda.
    for (int g = 0; g < arvore->topLevelItemCount(); ++g)
        if (arvore->topLevelItem(g)->text(0) == titulo)
            return arvore->topLevelItem(g);
    return nullptr;
}
