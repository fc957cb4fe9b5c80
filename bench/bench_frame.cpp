// A frame of 1,000 scene objects, each with a component that updates every frame, and the
// gathering of a frame's draw lists over 1,000 drawn objects: time and heap allocations per
// steady frame.
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/frame/FrameScene.h"
#include "engine/ui/CanvasGroup.h"

#include "bench/support/AllocationCounter.h"
#include "bench/support/OpMeter.h"

namespace {

class Spinner final : public Engine::Component {
protected:
    void OnUpdate() override { GetTransform().SetLocalPosition(GetTransform().GetLocalPosition() + glm::vec3(0.001f)); }
};

void BM_FrameOf1000UpdatingObjects(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    for (int i = 0; i < 1000; ++i) {
        Engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
    }
    runtime.Step(1.f / 60.f); // first frame starts every component
    uint64_t frames = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        runtime.Step(1.f / 60.f);
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const uint64_t allocations = Bench::AllocationCounter::Count() - allocationsBefore;
    const double count = double(frames ? frames : 1);
    state.counters["ns_per_frame"] =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / count;
    state.counters["allocs_per_frame"] = double(allocations) / count;
}
BENCHMARK(BM_FrameOf1000UpdatingObjects);

/// Ten panels of labels under a canvas group and 1,000 objects with a mesh renderer, a light
/// on every tenth, gathered the way the renderer does each frame.
void BM_GatherDrawLists(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    for (int i = 0; i < 1000; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Drawn");
        object->AddComponent<Engine::MeshRenderer>();
        if (i % 10 == 0) {
            object->AddComponent<Engine::Light>();
        }
    }
    for (int i = 0; i < 10; ++i) {
        Engine::SceneObject* panel = Engine::SceneObject::CreateUI("Panel");
        panel->AddComponent<Engine::CanvasGroup>();
        for (int j = 0; j < 10; ++j) {
            Engine::SceneObject::CreateUI("Label", panel)->AddComponent<Engine::Label>();
        }
    }
    runtime.Step(1.f / 60.f);
    Engine::FrameScene scene;
    scene.Refill(runtime);
    uint64_t frames = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        scene.Refill(runtime);
        benchmark::DoNotOptimize(scene.renderers.data());
        ++frames;
    }
    meter.Report(state, frames, "allocs_per_frame", "ns_per_frame");
}
BENCHMARK(BM_GatherDrawLists);

} // namespace
