// A frame of a 40-element UI, headless: the pointer moves over it (one hit test through the
// event system), the frame runs (button states), and the UI draw list is built, as the renderer
// does before drawing. Time and heap allocations per steady frame.
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFrame.h"

#include "bench/support/AllocationCounter.h"
#include "bench/support/UiBenchScene.h"

namespace {

void BM_UiFrameOf40Elements(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Bench::UiBenchScene::Build();
    Engine::UiDrawList list;
    auto frame = [&](int i) {
        // Back and forth across a column of buttons, so enter and exit run too.
        const glm::vec2 pointer(120.f, 60.f + float(i % 16) * 30.f);
        Engine::EventSystem::Current().PointerMove(Engine::EventSystem::MOUSE_POINTER_ID, pointer);
        clock.Advance(1.0 / 60.0);
        runtime.Step(1.f / 60.f);
        Engine::UiFrame& ui = Engine::UiFrame::Current();
        ui.Rebuild(runtime);
        list.Build(ui);
        benchmark::DoNotOptimize(list.Commands().data());
    };
    for (int i = 0; i < 16; ++i) {
        frame(i); // the first frames start the components and size the lists
    }
    if (Engine::UiFrame::Current().Elements().size() != size_t(Bench::UiBenchScene::ELEMENTS)) {
        state.SkipWithError("the UI does not have the expected element count");
        return;
    }
    uint64_t frames = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame(int(frames));
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Read before the counters are written: their map allocates.
    const uint64_t allocations = Bench::AllocationCounter::Count() - allocationsBefore;
    const double count = double(frames ? frames : 1);
    state.counters["ns_per_frame"] =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / count;
    state.counters["allocs_per_frame"] = double(allocations) / count;
}
BENCHMARK(BM_UiFrameOf40Elements);

} // namespace
