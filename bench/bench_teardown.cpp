// Shutting a runtime down: quit callbacks, then every root destroyed with its subtree and all
// memory freed. Time per root, for two scene sizes, so a cost that grows with the number of
// roots shows as a per-root figure that grows too.
#include <chrono>
#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

/// A component with teardown callbacks of its own, so each root runs real OnDisable/OnDestroy.
class Tracked final : public Engine::Component {
public:
    static inline uint64_t calls = 0;

protected:
    void OnDisable() override { ++calls; }
    void OnDestroy() override { ++calls; }
    void OnApplicationQuit() override { ++calls; }
};

void BM_ShutdownWithRoots(benchmark::State& state) {
    const auto roots = static_cast<int>(state.range(0));
    Engine::ManualClock clock;
    std::chrono::nanoseconds spent{0};
    uint64_t shutdowns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Engine::Runtime> runtime(std::in_place, clock);
        for (int i = 0; i < roots; ++i) {
            Engine::SceneObject::Create("Root")->AddComponent<Tracked>();
        }
        runtime->Step(1.f / 60.f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        runtime->Quit();
        runtime.reset();
        spent += std::chrono::steady_clock::now() - start;
        ++shutdowns;
    }
    benchmark::DoNotOptimize(Tracked::calls);
    const double perRoot = double(spent.count()) / double(shutdowns ? shutdowns : 1) / double(roots);
    state.counters["ns_per_root"] = perRoot;
}
BENCHMARK(BM_ShutdownWithRoots)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
