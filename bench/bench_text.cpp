// Reading a label's rich text, at 1 KB to 100 KB: an ordinary tagged label repeated, and the
// worst case for a tag reader, a run of '<' with one '>' at the end. Both should grow linearly.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/ui/RichText.h"

namespace {

std::string Repeat(const std::string& unit, size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += unit;
    }
    return text;
}

void Parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::RichText::Parse(text, Engine::Color::White()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetComplexityN(int64_t(text.size()));
}

void BM_RichTextTaggedLabel(benchmark::State& state) {
    Parse(state, Repeat("Level <b>12</b> <color=#ffd23f>won</color>! ", size_t(state.range(0))));
}
BENCHMARK(BM_RichTextTaggedLabel)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void BM_RichTextOpenBrackets(benchmark::State& state) {
    Parse(state, std::string(size_t(state.range(0)) - 1, '<') + '>');
}
BENCHMARK(BM_RichTextOpenBrackets)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

} // namespace
