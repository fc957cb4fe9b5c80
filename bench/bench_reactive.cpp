// Reactive costs: a signal dispatched to 1 and to 10 subscribers, and a frame with 1,000
// every-frame stream subscriptions (which must allocate nothing in steady state).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/Signal.h"

#include "bench/support/OpMeter.h"

namespace {

// Both benchmarks subscribe lambdas that add to a local total, hold the returned handles in a
// vector, and meter only the dispatches or frames run after that setup.
void BM_SignalDispatch(benchmark::State& state) {
    Engine::Signal<int> signal;
    int64_t sum = 0;
    // Declared after the signal, so the handles are destroyed before it.
    std::vector<Engine::Disposable> subscriptions;
    for (int64_t i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(signal.Subscribe([&sum](int value) { sum += value; }));
    }
    uint64_t dispatches = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        // One operation is a whole dispatch: with 10 subscribers a single Execute(1) adds 10 to
        // sum, yet dispatches grows by 1.
        signal.Execute(1);
        ++dispatches;
    }
    meter.Report(state, dispatches, "allocs_per_op");
    // Keeps the total observable, so the optimiser cannot discard the subscribers' additions.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(10);

void BM_FrameWith1000EveryFrameSubscriptions(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    int64_t ticks = 0;
    std::vector<Engine::Disposable> subscriptions;
    for (int i = 0; i < 1000; ++i) {
        subscriptions.push_back(Engine::Observables::EveryUpdate().Subscribe([&ticks](int64_t) { ++ticks; }));
    }
    runtime.Step(1.f / 60.f); // first frame sets everything up
    uint64_t frames = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        // The manual clock is moved by hand, by the same sixtieth of a second that Step receives.
        clock.Advance(1.0 / 60.0);
        runtime.Step(1.f / 60.f);
        ++frames;
    }
    meter.Report(state, frames, "allocs_per_frame");
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWith1000EveryFrameSubscriptions);

} // namespace
