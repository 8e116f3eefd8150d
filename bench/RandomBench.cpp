#include "core/database/CRandom.h"

#include <benchmark/benchmark.h>

// The match engine draws several times per game step; a draw must stay cheap.
static void BM_NextInt32(benchmark::State& state)
{
    CRandom r;
    r.InitGenrand(5489u);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.NextInt32());
}
BENCHMARK(BM_NextInt32);

static void BM_NextRealUpTo(benchmark::State& state)
{
    CRandom r;
    r.InitGenrand(5489u);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.NextRealUpTo(20.0));
}
BENCHMARK(BM_NextRealUpTo);

BENCHMARK_MAIN();
