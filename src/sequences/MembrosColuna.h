#pragma once
// Column members: they write the month's chronological numbers into a column of the
// accounting product's own table, one record at a time. Each is described as data (which
// records, in what order, which column, the statement that writes it, the gap message, the
// kind's key); one routine runs them all through the shared member steps.
#include "data/firebird/Valor.h"
#include "sequences/ExecucaoSequencias.h"
#include "sequences/PassosMembro.h"

#include <QString>
#include <vector>

struct DefinicaoColuna {
    QString nome{};            // the member, "ATUALIZA_VIEWLIQ_ORDCRON"
    QString rotulo{};          // notice of the wait window
    QString textoLacuna{};     // kind named by the gap message
    bool lacunaExigeMesDaLista = false;  // gap check skipped when the month was typed
    QString chave{};           // key in PR_SEQGERENCIA; empty: starts in January, stores nothing

    // The records: FROM and joins, the entity condition (one "?" for the court code; empty
    // when the kind belongs to no entity), the kind's own conditions, the date that places a
    // record in a year and month, and the column that holds its number.
    QString origem{};
    QString entidade{};
    QString filtros{};
    QString data{};
    QString numero{};

    // The main selection: its columns (the first `colunasChave` are the key the update takes,
    // the others are there for the order), DISTINCT or GROUP BY when records repeat across
    // joined rows, and the order of numbering as field names of the selection ("DATAE;NEMPG"),
    // applied in memory once the month's records are read.
    QString selecao{};
    int colunasChave = 1;
    bool distinta = false;
    QString agrupamento{};
    QString ordem{};

    // "UPDATE ... SET <column> = ? WHERE <key> = ? ...": the number, then the key.
    QString atualizacao{};
};

// The column members described as data, by name.
const std::vector<DefinicaoColuna> &definicoesColuna();
const DefinicaoColuna &definicaoColuna(const QString &nome);

// Runs one column member for the run's entity, exercise and month.
Numeracao executarMembroColuna(ExecucaoSequencias &execucao, const DefinicaoColuna &definicao);

// The three queries of a column member (its gap check, its highest earlier number and its
// main selection), with their parameters for the run.
ConsultaMembro consultaLacuna(const ExecucaoSequencias &execucao, const DefinicaoColuna &d);
ConsultaMembro consultaMaiorAnterior(const ExecucaoSequencias &execucao, const DefinicaoColuna &d);
ConsultaMembro consultaSelecao(const ExecucaoSequencias &execucao, const DefinicaoColuna &d);
