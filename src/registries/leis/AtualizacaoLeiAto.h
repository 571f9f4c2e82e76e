#pragma once
// The refresh of the laws and acts registry (PR_LEIATO) from its sources, "&Atualizar Dados"
// on the screen and "varquel-cli leis --atualizar" without one.
//
// An act is found again by its key in its source, its number, its table and its year of
// application: found, it keeps its court code (CODIGO), its sent mark and its exclusion and
// takes the source's current values; not found, it is added with the next code. A code once
// given is never given again, not even after its act was deleted (PR_LEIATO_CODIGO keeps the
// highest code given). Laws of the plan (PPA_CADASTRO) that the product no longer has are
// withdrawn from the registry. Everything happens in one transaction: a failure changes
// nothing.
#include "registries/leis/FontesLeiAto.h"

#include <QStringList>

struct AtoRecusado {
    AtoFonte ato;
    QString motivo;
};

struct ResultadoAtualizacaoLeiAto {
    enum class Situacao { Concluida, Falhou };
    Situacao situacao = Situacao::Concluida;
    QString exercicio;
    int incluidos = 0;
    int mantidos = 0;
    int retirados = 0;
    std::vector<AtoRecusado> recusados;  // acts whose key in their source is not a number

    bool concluida() const { return situacao == Situacao::Concluida; }
};

// LeiAto_Atualiza. Reads the daily-allowance laws file `arquivoDiarias` when it exists (a
// damaged one raises Erro before anything is changed). A database refusal is told to the user
// (the error translator, then "Erro ao Gravar o Registro!") and answered as Falhou.
ResultadoAtualizacaoLeiAto LeiAto_Atualiza(ConexaoFirebird &conexao, const QString &arquivoDiarias);

// The counts, then one line per act left out ("  COMISSAO 12/A: motivo").
QStringList textoResultado(const ResultadoAtualizacaoLeiAto &resultado);

// GERAR_CODIGO: the code the next act added would receive.
int GERAR_CODIGO(ConexaoFirebird &conexao);
