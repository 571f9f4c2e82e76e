#pragma once
// What the generation commands (gerar, diario) print and answer alike: the --layouts list, the
// file list as the window shows it, and the exit status of a run.
#include "generator/execucao/ExecucaoMensal.h"

#include "cli/SaidaPadrao.h"

#include <functional>

class ListaArquivos;

// One line per file written: name, state, subject, lines and size.
void imprimirLista(const ListaArquivos &lista);

// The selected layouts whose writer is not built yet, which wrote no file; nothing when none.
void imprimirPendentes(const QStringList &pendentes);

// 0 every file generated without errors; 1 some file has validation errors (or the run was
// cancelled); 2 the run failed, did not start or wrote no file.
int codigoDeSaida(ResultadoExecucao r);

// How a package knows its layouts, for reading a --layouts list.
struct LayoutsDoPacote {
    QString exemplo;                                        // "PessoaAM,LeiAto"
    std::function<bool(const QString &)> conhecido;         // a layout of the package
    std::function<QString(const QString &)> desconhecido;   // the message for one that is not
    std::function<bool(const QString &)> comEscritor;       // written by this version
};

// The names of a --layouts list ("A,B"): each one a layout of the package, and at least one of
// them written by this version (a list of layouts still to be built would run and write
// nothing). Throws Erro with the message for the user otherwise.
QStringList layoutsDaOpcao(const QString &lista, const LayoutsDoPacote &pacote);

