#pragma once
// "--entidade todas" of the commands that run one entity's job: the job runs for every entity
// of TABEMPRESA that has a court code, one after another, each with its own output under a
// heading line; one summary line per entity closes the command, and its exit status is the
// worst of theirs (0 success, 1 validation errors, 2 failure).
#include "data/modulo/EntidadesTCE.h"

#include <QString>
#include <functional>

class OpcoesLinha;

// How one entity's job ended: its exit status and what the summary line adds ("arquivos em ...").
struct ResultadoEntidade {
    int situacao = 2;
    QString detalhe;
};

// Whether --entidade asks for every entity.
bool pedeTodasEntidades(const OpcoesLinha &opcoes);

// Runs `job` for each entity with a court code. An error that stops one entity's job is shown
// (standard error) and counts as status 2; the others still run.
int executarParaTodas(const std::function<ResultadoEntidade(const EntidadeTCE &)> &job);
