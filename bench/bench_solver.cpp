// The level solver over every shipped level: one row per level (time per solve and the states
// it stores) on one thread and on the default thread count, and a row that solves all of them
// in turn, as `quillmoor-levels check` does; and per level a hint from halfway, the search from
// the state the first half of a shortest win leads to, on the default thread count.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelSolver.h"

namespace {

using Quillmoor::DataContainers::LevelDescription;
using Quillmoor::Utilities::LevelSolver;
using Quillmoor::Utilities::SolverOptions;

std::vector<LevelDescription> ShippedLevels() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<LevelDescription> levels;
    for (const auto& file : files) {
        std::string error;
        if (auto level = Quillmoor::DataContainers::LevelFile::Load(file, error)) {
            levels.push_back(std::move(*level));
        }
    }
    return levels;
}

const std::vector<LevelDescription>& Levels() {
    static const std::vector<LevelDescription> levels = ShippedLevels();
    return levels;
}

// range(0): the level's index; range(1): threads (0 for the default).
void BM_SolveLevel(benchmark::State& state) {
    const LevelDescription& level = Levels()[size_t(state.range(0))];
    SolverOptions options;
    options.threads = int(state.range(1));
    size_t states = 0;
    for (auto _ : state) {
        states = LevelSolver::Search(level, options).states;
    }
    state.SetLabel(level.name);
    state.counters["states"] = double(states);
}

void BM_SolveAllShippedLevels(benchmark::State& state) {
    SolverOptions options;
    options.threads = int(state.range(0));
    size_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (const auto& level : Levels()) {
            states += LevelSolver::Search(level, options).states;
        }
    }
    state.counters["states"] = double(states);
}

// range(0): the level's index.
void BM_HintFromHalfway(benchmark::State& state) {
    const LevelDescription& level = Levels()[size_t(state.range(0))];
    SolverOptions options;
    options.played = LevelSolver::Search(level).solution.moves;
    options.played.resize(options.played.size() / 2);
    size_t states = 0;
    for (auto _ : state) {
        states = LevelSolver::Search(level, options).states;
    }
    state.SetLabel(level.name);
    state.counters["states"] = double(states);
}

void HintRows(benchmark::internal::Benchmark* bench) {
    for (int i = 0; i < int(Levels().size()); ++i) {
        bench->Arg(i);
    }
}

void LevelRows(benchmark::internal::Benchmark* bench) {
    for (int i = 0; i < int(Levels().size()); ++i) {
        bench->Args({i, 1});
        bench->Args({i, 0});
    }
}

BENCHMARK(BM_SolveLevel)->Apply(LevelRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintFromHalfway)->Apply(HintRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAllShippedLevels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
