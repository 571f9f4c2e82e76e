#pragma once
// Table members: each rebuilds, for the run's entity, exercise and month, the rows of one
// auxiliary PR_ table, numbered in chronological order. Each is described as data (which rows
// it rebuilds, the selection of the month's rows with the values the layouts read, the order of
// numbering, the kind's key); one routine runs them all through the shared member steps:
//
//   1. precondition (when the member has one): another kind the member copies numbers from
//      must have been numbered for the month;
//   2. the month's rows (and those of the later months, which copy from it) are deleted;
//   3. the start: after the last number stored for the kind, else after the table's highest
//      number of the earlier months;
//   4. the month's rows, read once and put in order in memory, are inserted, numbered, by one
//      prepared statement; the month's last number is stored under the kind's key.
//
// The SQL of a description names the run's values, never pastes them: :IDPESSOA (the entity's
// court code), :TIPO (the entity's type), :ANO (the exercise, a number), :MES (the month, "01" to "12"),
// :MESNUM (the month as a number), :MESNUMERACAO
// (the month the rows are recorded under, see ExecucaoSequencias::MES_NUMERACAO), :INICIO and :FIM
// (the first day of the month and of the next one), :JANEIRO (the first day of the exercise),
// :DATAFIM (the month's last day as the text 'DD.MM.YYYY'). They become parameters of the statement.
#include "sequences/ExecucaoSequencias.h"
#include "sequences/PassosMembro.h"

#include <QString>
#include <vector>

// A kind that must be numbered before the member runs: `consulta` answers a row when it was.
struct Precondicao {
    QString consulta{};
    QString mensagem{};        // "%1" stands for the month
    bool abandonaExecucao = false;  // true: the whole run stops; false: only this member ends
};

struct DefinicaoTabela {
    QString nome{};            // the member, "ATUALIZA_MOVIMENTODIARIOCONTABANCARIA"
    QString rotulo{};          // notice of the wait window
    QString chave{};           // key in PR_SEQGERENCIA
    QString memoNome{};        // heading and note of its main query on the "SQL" page
    QString memoNota{};

    QString tabela{};          // "PR_MOVIMENTODIARIOBANCO"
    QString colunaNumero{};    // the column that holds the number, "CODIGO"; empty for a member that
                               // numbers nothing and only records its rows (the plan's movements)
    QString reconstruidas{};   // condition of the rows the run rebuilds
    QString anteriores{};      // condition of the rows of the earlier months of the year
    std::vector<Precondicao> precondicoes{};

    // The month's rows: every column is named after a column of the table, except those whose
    // name begins with "ORD_", which only take part in the order. `ordem` lists field names of
    // the selection ("DTLAN;ORD_REG"); ties on the date are broken by the source's key so that
    // running a month again over the same data gives every row the same number.
    QString selecao{};
    QString ordem{};
};

// The usual member: it rebuilds the month and the later months of the entity's year in a table
// numbered in CODIGO, continuing the earlier months; the "SQL" page notes the table.
DefinicaoTabela membroDoMesEmDiante(const char *nome, const char *rotulo, const char *chave, const char *memo,
                                    const char *tabela, const QString &selecao, const char *ordem);

// The table members described as data, by name.
const std::vector<DefinicaoTabela> &definicoesTabela();
const DefinicaoTabela &definicaoTabela(const QString &nome);

// Runs one table member for the run's entity, exercise and month.
Numeracao executarMembroTabela(ExecucaoSequencias &execucao, const DefinicaoTabela &definicao);

// A description's SQL with its named values made parameters for the run.
ConsultaMembro comValoresDaExecucao(const ExecucaoSequencias &execucao, const QString &sql);
