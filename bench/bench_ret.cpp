// Ret over the mix of fields a monthly run writes: mostly texts and codes, then amounts and
// dates, a few quantities. Reported as fields per second (items_per_second); the formatting
// must stay far below the cost of reading the rows (target: 5 million fields per second).
#include "data/format/Ret.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Campo {
    const char *tipo;
    QString valor;
    int tamanho;
};

std::vector<Campo> camposDeUmaLinha()
{
    return {
        {"N", QStringLiteral("12"), 2},
        {"N", QStringLiteral("4123"), 10},
        {"S", QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ"), 100},
        {"S", QStringLiteral("  Aquisição de material de expediente para a Secretaria de Educação  "), 255},
        {"N", QStringLiteral("2014"), 4},
        {"V", QStringLiteral("1234,5"), 16},
        {"V", QStringLiteral("-98765,43"), 16},
        {"DTRACO", QStringLiteral("31/01/2014"), 10},
        {"S", QStringLiteral("AV. BRASIL, 1500"), 50},
        {"N", QStringLiteral("1.234,5"), 8},
        {"V", QStringLiteral("0"), 16},
        {"DTRACO", QString(), 10},
        {"S", QStringLiteral("12345678909"), 11},
        {"Q", QStringLiteral("2,5"), 16},
        {"N", QStringLiteral("7"), 3},
        {"S", QStringLiteral("Linha 1\r\nLinha 2 da observação"), 30},
        {"V", QStringLiteral("15000,00"), 16},
        {"DTRACO", QStringLiteral("15/12/2013"), 10},
        {"Q_1", QStringLiteral("7,25"), 6},
        {"CPFSemPontos", QStringLiteral("11.222.333/0001-81"), 14},
    };
}

void BM_RetMistura(benchmark::State &state)
{
    const std::vector<Campo> campos = camposDeUmaLinha();
    for (auto _ : state) {
        for (const Campo &c : campos)
            benchmark::DoNotOptimize(Ret(c.tipo, c.valor, c.tamanho));
    }
    state.SetItemsProcessed(state.iterations() * qint64(campos.size()));
}
BENCHMARK(BM_RetMistura);

// One type code at a time, to see which one a slow mix comes from.
void BM_RetPorTipo(benchmark::State &state)
{
    const std::vector<Campo> campos = camposDeUmaLinha();
    const Campo &c = campos[size_t(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(Ret(c.tipo, c.valor, c.tamanho));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(c.tipo);
}
BENCHMARK(BM_RetPorTipo)->DenseRange(0, 19);

} // namespace

BENCHMARK_MAIN();
