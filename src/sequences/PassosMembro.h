#pragma once
// The steps every numbering member shares, written once:
//
//   1. the gap check: records of earlier months still without a number stop the whole run;
//   2. the starting number: after the last number stored for the earlier months of the year
//      (PR_SEQGERENCIA), or, for kinds that keep no store, 1 in January and otherwise after
//      the highest number of the earlier months;
//   3. numbering the month's records in order and storing the month's last number.
//
// Step 3 writes the whole month in one transaction: every record's number and the month's row
// of PR_SEQGERENCIA are committed together, or, when anything fails, none of them is and the
// month keeps the numbers it had. Inside a run of the update the transaction is the run's own,
// which spans all its members (see AtualizacaoSequencias.h). Each record is written by one prepared statement executed
// with the number and the record's key as parameters.
#include "data/firebird/Valor.h"
#include "sequences/ExecucaoSequencias.h"

#include <QStringList>
#include <functional>
#include <vector>

class ConexaoFirebird;

// The highest last number stored for the entity, year and kind in the months before `mes`,
// plus 1; 0 when there is none or it is not above 0.
int RETORNA_SEQ(ConexaoFirebird &conexao, const QString &idpessoa, const QString &ano, const QString &mes,
                const QString &tabela);

// Stores the last number of a month: updates the row of (entity, year, month, kind) or inserts it.
void SEQ_GERENCIA(ConexaoFirebird &conexao, const QString &idpessoa, const QString &ano, int ultseq,
                  const QString &mes, const QString &tabela);

// Gap check, given the first earlier month with a record lacking its number (0: none): warns
// "<kind> com código sequencial nulo para o mês <n>", sets Erros and abandons the run (Abortar).
void verificarLacuna(ExecucaoSequencias &execucao, const QString &textoLacuna, int mesSemNumero);

// Whether a member runs its gap check: only after January, and for members that need the
// month from the list, only when it came from there.
bool fazVerificacaoLacuna(const ExecucaoSequencias &execucao, bool exigeMesDaLista);

// The month's starting number. `chave` is the kind's key in PR_SEQGERENCIA, or empty for kinds
// that start in January and keep no store; `maiorAnterior` answers the highest number already
// given in the earlier months of the year (0 when none).
int numeroInicial(ExecucaoSequencias &execucao, const QString &chave, const std::function<int()> &maiorAnterior);

// One record to number: which of the member's update statements writes it, and the values of
// its key in the order of that statement's parameters after the number.
struct RegistroParaNumerar {
    int atualizacao = 0;
    Valores chave;
};

// Numbers the records in the order given, from `inicio`, with the wait window showing `rotulo`,
// and stores the last number under `chave` when there was at least one record (nothing when
// `chave` is empty). All in one transaction (see above). `titulo` replaces the wait window's
// usual title when given.
Numeracao numerarMes(ExecucaoSequencias &execucao, const QString &rotulo, const QStringList &atualizacoes,
                     const std::vector<RegistroParaNumerar> &registros, int inicio, const QString &chave,
                     const QString &titulo = {});

// Writes the month's records in order with no number (members that only record the month they
// collected a row in), in the same one transaction as numerarMes; the result counts the records
// and gives 0 as the first number.
Numeracao gravarMes(ExecucaoSequencias &execucao, const QString &rotulo, const QString &insercao,
                    const std::vector<RegistroParaNumerar> &registros);

// A member's query with its parameters for the run.
struct ConsultaMembro {
    QString sql{};
    Valores parametros;
};

// The first value of a query's first row as an integer (0 when there is no row or it is NULL).
int primeiroInteiro(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros);
