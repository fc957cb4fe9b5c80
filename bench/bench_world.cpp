// The engine pieces under the puzzle's input: a physics raycast through a 10 x 10 grid of
// colliders (time per cast), and frames of pointer dispatch over that grid, a tap and a flick on
// a cube with event triggers, with star triggers for the physics steps to watch (time and heap
// allocations per frame).
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

#include "bench/support/AllocationCounter.h"

namespace {

constexpr int GRID = 10;
constexpr float FRAME_TIME = 1.f / 60.f;

// A grid of cells on the x-z plane: boxes (every third one turned) and spheres, each with an
// event trigger that counts what it receives.
void BuildGrid(int& received) {
    for (int x = 0; x < GRID; ++x) {
        for (int z = 0; z < GRID; ++z) {
            Engine::SceneObject* cell = Engine::SceneObject::Create("Cell");
            cell->GetTransform().SetPosition({float(x) + 0.5f, 0.5f, float(z) + 0.5f});
            if ((x + z) % 4 == 3) {
                cell->AddComponent<Engine::SphereCollider>();
            } else {
                cell->AddComponent<Engine::BoxCollider>();
                if ((x + z) % 3 == 0) {
                    cell->GetTransform().SetEulerAngles({0.f, 30.f, 0.f});
                }
            }
            auto* trigger = cell->AddComponent<Engine::EventTrigger>();
            for (auto type : {Engine::PointerEventType::PointerClick, Engine::PointerEventType::BeginDrag,
                              Engine::PointerEventType::Drag, Engine::PointerEventType::EndDrag}) {
                trigger->AddEntry(type, [&received](Engine::PointerEventData&) { ++received; });
            }
        }
    }
}

// Star-like triggers over a few cells and a character body standing between them, so the
// physics steps have pairs to test.
void AddStarsAndCharacter() {
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject* star = Engine::SceneObject::Create("Star");
        star->GetTransform().SetPosition({float(2 * i) + 1.5f, 1.5f, 7.5f});
        star->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    }
    Engine::SceneObject* character = Engine::SceneObject::Create("Character");
    character->GetTransform().SetPosition({2.5f, 1.5f, 6.5f});
    character->AddComponent<Engine::BoxCollider>()->size = {0.4f, 1.f, 0.4f};
    character->AddComponent<Engine::Rigidbody>()->isKinematic = true;
}

Engine::Camera* LookDownOnGrid() {
    Engine::SceneObject* object = Engine::SceneObject::Create("MainCamera");
    object->GetTransform().SetPosition({GRID * 0.5f, 14.f, GRID * 0.5f - 6.f});
    object->GetTransform().LookAt({GRID * 0.5f, 0.f, GRID * 0.5f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->isMain = true;
    return camera;
}

void Report(benchmark::State& state, std::chrono::steady_clock::duration elapsed, uint64_t operations,
            uint64_t allocations, const char* perWhat) {
    const double count = double(operations ? operations : 1);
    state.counters[std::string("ns_per_") + perWhat] =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / count;
    state.counters[std::string("allocs_per_") + perWhat] = double(allocations) / count;
}

void BM_RaycastThrough100Colliders(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    int received = 0;
    BuildGrid(received);
    // Slanting down across the grid, so many boxes lie near the ray and a far one is hit.
    const Engine::Ray ray({0.2f, 3.f, 0.3f}, {0.8f, -0.25f, 0.7f});
    uint64_t casts = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Physics::Raycast(ray));
        ++casts;
    }
    Report(state, std::chrono::steady_clock::now() - start, casts,
           Bench::AllocationCounter::Count() - allocationsBefore, "op");
}
BENCHMARK(BM_RaycastThrough100Colliders);

void BM_PointerDispatchFrame(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    int received = 0;
    BuildGrid(received);
    AddStarsAndCharacter();
    Engine::Camera* camera = LookDownOnGrid();
    Engine::EventSystem& events = Engine::EventSystem::Current();
    const glm::vec2 cube(camera->WorldToScreenPoint({4.5f, 1.f, 4.5f}));
    // One frame of each: press, a move past the drag threshold, a drag, the release. Run once
    // first so every list has grown to its working size.
    auto frame = [&](uint64_t index) {
        switch (index % 4) {
        case 0:
            events.PointerDown(0, cube);
            break;
        case 1:
            events.PointerMove(0, cube + glm::vec2(15.f, 0.f));
            break;
        case 2:
            events.PointerMove(0, cube + glm::vec2(30.f, 0.f));
            break;
        default:
            events.PointerUp(0, cube + glm::vec2(30.f, 0.f));
            break;
        }
        clock.Advance(FRAME_TIME);
        runtime.Step(FRAME_TIME);
    };
    for (uint64_t i = 0; i < 4; ++i) {
        frame(i);
    }
    uint64_t frames = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame(frames++);
    }
    Report(state, std::chrono::steady_clock::now() - start, frames,
           Bench::AllocationCounter::Count() - allocationsBefore, "frame");
    if (received == 0) {
        state.SkipWithError("the pointer never reached a cube");
    }
}
BENCHMARK(BM_PointerDispatchFrame);

} // namespace
