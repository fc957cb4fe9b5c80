// Tearing objects down: a runtime shutting down (quit callbacks, then every root destroyed with
// its subtree and all memory freed), a parent losing its children one by one, and objects freed
// at once one by one. Each row reports the time per object for two sizes, so a cost that grows
// with the number of objects shows as a per-object figure that grows too.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

/// A component with teardown callbacks of its own, so each object runs real OnDisable/OnDestroy.
class Tracked final : public Engine::Component {
public:
    static inline uint64_t calls = 0;

protected:
    void OnDisable() override { ++calls; }
    void OnDestroy() override { ++calls; }
    void OnApplicationQuit() override { ++calls; }
};

Engine::SceneObject* TrackedObject(Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Tracked", parent);
    object->AddComponent<Tracked>();
    return object;
}

/// Runs `build(count)` on a fresh runtime that then runs one frame, and times `tear(runtime,
/// built)`; the runtime's own shutdown afterwards is timed only when `tear` does it. Reports the
/// time per object under `counter`.
template <class Build, class Tear>
void TimePerObject(benchmark::State& state, const char* counter, Build build, Tear tear) {
    const auto count = static_cast<int>(state.range(0));
    Engine::ManualClock clock;
    std::chrono::nanoseconds spent{0};
    uint64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Engine::Runtime> runtime(std::in_place, clock);
        std::vector<Engine::SceneObject*> built = build(count);
        runtime->Step(1.f / 60.f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        tear(runtime, built);
        spent += std::chrono::steady_clock::now() - start;
        ++runs;
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(Tracked::calls);
    state.counters[counter] = double(spent.count()) / double(runs ? runs : 1) / double(count);
}

std::vector<Engine::SceneObject*> Roots(int count) {
    std::vector<Engine::SceneObject*> roots;
    for (int i = 0; i < count; ++i) {
        roots.push_back(TrackedObject());
    }
    return roots;
}

std::vector<Engine::SceneObject*> ChildrenOfOneParent(int count) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    std::vector<Engine::SceneObject*> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(TrackedObject(parent));
    }
    return children;
}

void BM_ShutdownWithRoots(benchmark::State& state) {
    TimePerObject(state, "ns_per_root", Roots, [](std::optional<Engine::Runtime>& runtime, const auto&) {
        runtime->Quit();
        runtime.reset();
    });
}
BENCHMARK(BM_ShutdownWithRoots)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each child destroyed on its own, first to last, then the frame that frees them; the parent
// stays and its child list is read once at the end.
void BM_DestroyChildrenOneByOne(benchmark::State& state) {
    TimePerObject(state, "ns_per_child", ChildrenOfOneParent,
                  [](std::optional<Engine::Runtime>& runtime, const std::vector<Engine::SceneObject*>& children) {
                      Engine::SceneObject* parent = children.front()->GetParent();
                      for (Engine::SceneObject* child : children) {
                          Engine::Object::Destroy(child);
                      }
                      benchmark::DoNotOptimize(parent->GetChildren().size());
                      runtime->Step(1.f / 60.f);
                  });
}
BENCHMARK(BM_DestroyChildrenOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each root destroyed and freed at once, first to last, as tools and tests do.
void BM_DestroyImmediateOneByOne(benchmark::State& state) {
    TimePerObject(state, "ns_per_object", Roots,
                  [](std::optional<Engine::Runtime>&, const std::vector<Engine::SceneObject*>& roots) {
                      for (Engine::SceneObject* root : roots) {
                          Engine::Object::DestroyImmediate(root);
                      }
                  });
}
BENCHMARK(BM_DestroyImmediateOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
