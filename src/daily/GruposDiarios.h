#pragma once
// The daily package: its four groups of layouts in run order, each with the root of the check
// tree, its row in the status list, and its routine (writers in order and log file). The tree
// shows the layouts in this order under their group roots, every node ticked at first.
//
// The registry, planning and budget-alteration layouts are listed with their ticks, but their
// daily writers are not built yet: a ticked one writes no file and the run lists it as pending.
#include "generator/execucao/ArvoreLayouts.h"
#include "generator/execucao/RotinasAssunto.h"

#include <QString>
#include <QStringList>
#include <vector>

struct GrupoDiario {
    QString titulo;        // root of the tree: "TABELAS CADASTRAIS"
    QString legenda;       // row of the status list: "Tabelas Cadastrais"
    RotinaAssunto rotina;  // GERA_CADASTRO: writers in order; its log is ERROLOG_CAD.XML
};

// The four groups in run order: GERA_CADASTRO, GERA_PLANEJAMENTO, GERA_CONTABIL, GERA_LICITACAO.
const std::vector<GrupoDiario> &gruposDiarios();
// The procurement group, the only one of a procurement resend.
const GrupoDiario &grupoLicitacaoDiario();

// The groups as the check tree shows them.
const std::vector<GrupoLayouts> &arvoreDiaria();
// Every layout of the daily package, in tree order.
const QStringList &layoutsDiarios();
bool layoutDiario(const QString &nome);
// The caption of a layout's node: "Empenho | EMPENHOS".
QString legendaLayoutDiario(const QString &nome);
// True when the daily package has a built writer for the layout.
bool layoutDiarioComEscritor(const QString &nome);
