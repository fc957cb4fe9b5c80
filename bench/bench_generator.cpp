// The level generator at the pars the game asks for once the level list is won (the first
// generated level's par up to the highest): one row per par, each iteration making the levels of
// eight seeds, reported per level. A generated level is made while its load waits, so these rows
// bound how long that load takes.
#include <benchmark/benchmark.h>

#include "game/utilities/LevelChoice.h"
#include "game/utilities/LevelGenerator.h"

namespace {

using Quillmoor::Utilities::GeneratorOptions;
using Quillmoor::Utilities::LevelGenerator;

constexpr int SEEDS = 8;

// range(0): the par.
void BM_GenerateLevel(benchmark::State& state) {
    int found = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= SEEDS; ++seed) {
            GeneratorOptions options;
            options.seed = uint64_t(seed) + 40;
            options.par = int(state.range(0));
            found += LevelGenerator::Generate(options) ? 1 : 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * SEEDS);
    state.counters["found"] = benchmark::Counter(double(found) / double(state.iterations() * SEEDS));
}

BENCHMARK(BM_GenerateLevel)
    ->DenseRange(12, Quillmoor::Utilities::LevelChoice::MAX_GENERATED_PAR, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
