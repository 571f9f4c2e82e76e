#pragma once
// What the generation commands (gerar, diario) print and answer alike: the file list as the
// window shows it, and the exit status of a run.
#include "generator/execucao/ExecucaoMensal.h"

#include "cli/SaidaPadrao.h"

class ListaArquivos;

// One line per file written: name, state, subject, lines and size.
void imprimirLista(const ListaArquivos &lista);

// The selected layouts whose writer is not built yet, which wrote no file; nothing when none.
void imprimirPendentes(const QStringList &pendentes);

// 0 every file generated without errors; 1 some file has validation errors (or the run was
// cancelled); 2 the run failed, did not start or wrote no file.
int codigoDeSaida(ResultadoExecucao r);
