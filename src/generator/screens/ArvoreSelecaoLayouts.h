#pragma once
// The check tree of the generator window (CkXML): one node per group of layouts, its layouts as
// children. A layout node shows "Name | DESCRIPTION"; the text before " | " is its key. Group
// nodes follow their children: ticked when all are, unticked when none is, partly otherwise,
// and ticking or unticking a group does the same to all its layouts.
//
// The packages decide what to tick as a MarcacaoLayouts (PacotesLayouts.h); these functions
// carry the ticks between that and the tree.
#include "generator/execucao/ArvoreLayouts.h"

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Fills `arvore` with the eleven groups and their layouts, every node ticked.
void montarArvoreLayouts(QTreeWidget *arvore);
// The same with other groups (the daily package's), each layout node captioned by `legenda`.
void montarArvoreLayouts(QTreeWidget *arvore, const std::vector<GrupoLayouts> &grupos,
                         const std::function<QString(const QString &nome)> &legenda);
// The ticked layouts of the tree, in tree order.
QStringList layoutsMarcados(const QTreeWidget *arvore);

// The ticked layouts of the tree.
MarcacaoLayouts marcacaoDaArvore(const QTreeWidget *arvore);
// Ticks exactly the layouts `marcacao` holds.
void aplicarMarcacao(QTreeWidget *arvore, const MarcacaoLayouts &marcacao);

// The node of a layout ("Orgao") or of a group ("MÓDULO CONTÁBIL"); null when there is none.
QTreeWidgetItem *noDoLayout(const QTreeWidget *arvore, const QString &nome);
QTreeWidgetItem *noDoGrupo(const QTreeWidget *arvore, const QString &titulo);
