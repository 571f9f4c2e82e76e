#pragma once
// What the sequence benchmarks share: the entity every filling starts from, the run of one
// member for January as the screen and varquel-cli start it, and the two measures (a month
// numbered for the first time on a freshly filled database, the filling not timed; the same
// month run again), reported as records per second (items_per_second). Each benchmark program
// gets its main() from BenchMain.cpp.
#include "support/BaseDeTeste.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

// The client record of 2014, the executive (entity 1, court code 1001) and its ordinary budget
// line 1.
void preencherEntidade(BaseDeTeste &base);

using Preenchimento = std::function<void(BaseDeTeste &)>;
// Runs after the filling, before the timed run; answers false (with the reason) to skip.
using Preparo = std::function<QString(BaseDeTeste &)>;

// Each iteration fills a fresh database and numbers January with `membro`, expecting `registros`.
void medirNumeracao(benchmark::State &state, const QString &membro, int registros, const Preenchimento &preencher,
                    const Preparo &preparar = {});

// January numbered once, then numbered again in each iteration.
void medirRenumeracao(benchmark::State &state, const QString &membro, int registros, const Preenchimento &preencher);
