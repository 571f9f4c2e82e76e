/*
 * Gathers the eleven routine tables once into a static vector in run order, and answers layout
 * lookups by scanning every entry of every routine.
 */
#include "generator/execucao/RotinasAssunto.h"

const std::vector<const RotinaAssunto *> &rotinasDaExecucao()
{
    static const std::vector<const RotinaAssunto *> rotinas{
        &GERA_CADASTROS(), &GERA_PLANEJAMENTO(), &GERA_CONTABIL(), &GERA_LICITACOES(),
        &GERA_TESOURARIA(), &GERA_PATRIMONIO(),  &GERA_OBRAS(),    &GERA_CONTRATOS(),
        &GERA_CONTROLE(),  &GERA_FOLHA(),        &GERA_TRIBUTARIO(),
    };
    return rotinas;
}

bool layoutComEscritor(const QString &nome)
{
    // An entry with the same name but no writer does not count; the first built writer found
    // answers true.
    for (const RotinaAssunto *rotina : rotinasDaExecucao())
        for (const EntradaRotina &entrada : rotina->escritores)
            if (entrada.layout == nome && entrada.escritor)
                return true;
    return false;
}
