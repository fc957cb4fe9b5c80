// The ECS under load: 10,000 entities and four entity systems. Costs of a component switched on
// and off again (registration updates included), of many entities joining and leaving in one
// frame, of a steady frame through every world pass, and of creating an archetype over every
// registered entity.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "framework/core/ecs/EcsWorld.h"
#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/EntityComponent.h"
#include "framework/core/ecs/OnEntitySystem.h"

#include "bench/support/OpMeter.h"

namespace Bench {

using namespace Bramblekit::Core::ECS;

class CPosition final : public EntityComponent<CPosition> {
public:
    float x = 0.f;
};
class CVelocity final : public EntityComponent<CVelocity> {};
class CFrozen final : public EntityComponent<CFrozen> {};
class CMarked final : public EntityComponent<CMarked> {};

/// Walks its entities in every hook of the frame, as game systems do in the ones they use.
template <class Declared> class ESWalker final : public OnEntitySystem {
public:
    uint64_t visits = 0;

protected:
    void Declare(SystemDeclarations& declare) const override { Declared::Add(declare); }
    void OnSystemPreUpdate() override { Walk(); }
    void OnSystemUpdate() override { Walk(); }
    void OnSystemPostUpdate() override { Walk(); }
    void OnSystemPreFixedUpdate() override { Walk(); }
    void OnSystemFixedUpdate() override { Walk(); }
    void OnSystemPostFixedUpdate() override { Walk(); }
    void OnSystemPreLateUpdate() override { Walk(); }
    void OnSystemLateUpdate() override { Walk(); }
    void OnSystemPostLateUpdate() override { Walk(); }

private:
    void Walk() {
        // Counted in a local: a count kept in the system through every step is a load and a
        // store per entity whose speed depends on where the heap put the system relative to the
        // member list (the two addresses can alias), which is noise, not the walk.
        uint64_t walked = 0;
        for (Entity* entity : AffectedEntities()) {
            benchmark::DoNotOptimize(entity);
            ++walked;
        }
        visits += walked;
    }
};

/// Keeps its archetype and does nothing each frame: what a toggle costs without the walking.
template <class Declared> class ESIdle final : public OnEntitySystem {
protected:
    void Declare(SystemDeclarations& declare) const override { Declared::Add(declare); }
};

struct Moving {
    static void Add(SystemDeclarations& d) { d.Add(OnEntitiesWithComponents::Of<CPosition, CVelocity>()); }
};
struct Placed {
    static void Add(SystemDeclarations& d) { d.Add(OnEntitiesWithComponents::Of<CPosition>()); }
};
struct Thawed {
    static void Add(SystemDeclarations& d) {
        d.Add(OnEntitiesWithComponents::Of<CVelocity>()).Add(OnEntitiesWithoutComponents::Of<CFrozen>());
    }
};
struct Marked {
    static void Add(SystemDeclarations& d) { d.Add(OnEntitiesWithComponents::Of<CMarked>()); }
};

constexpr int ENTITIES = 10000;
constexpr float FRAME_TIME = Engine::Time::FIXED_DELTA_TIME; // one physics step per frame

/// A runtime with 10,000 moving entities and the four systems, settled after a few frames.
template <template <class> class System = ESWalker> class EcsScene {
public:
    EcsScene() : _runtime(_clock) {
        Engine::SceneObject* systems = Engine::SceneObject::Create("Systems");
        systems->AddComponent<System<Moving>>();
        systems->AddComponent<System<Placed>>();
        systems->AddComponent<System<Thawed>>();
        systems->AddComponent<System<Marked>>();
        _entities.reserve(ENTITIES);
        for (int i = 0; i < ENTITIES; ++i) {
            auto* entity = Engine::SceneObject::Create("Entity")->AddComponent<Entity>();
            entity->EnableComponent<CPosition>();
            entity->EnableComponent<CVelocity>();
            _entities.push_back(entity);
        }
        Step(3);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _clock.Advance(FRAME_TIME);
            _runtime.Step(FRAME_TIME);
        }
    }
    const std::vector<Entity*>& Entities() const { return _entities; }

private:
    Engine::ManualClock _clock;
    Engine::Runtime _runtime;
    std::vector<Entity*> _entities;
};

template <template <class> class System> void EnableThenDisable(benchmark::State& state) {
    EcsScene<System> scene;
    auto toggle = [&scene] {
        for (Entity* entity : scene.Entities()) {
            entity->EnableComponent<CMarked>();
        }
        scene.Step(); // every entity joins the marked system's archetype
        for (Entity* entity : scene.Entities()) {
            entity->DisableComponent<CMarked>();
        }
        scene.Step(); // and leaves it
    };
    toggle(); // the components exist from here on
    uint64_t entities = 0;
    const OpMeter meter;
    for (auto _ : state) {
        toggle();
        entities += ENTITIES;
    }
    meter.Report(state, entities, "allocs_per_entity", "ns_per_entity");
}

void BM_EnableThenDisableOneComponent(benchmark::State& state) {
    EnableThenDisable<ESWalker>(state);
}
BENCHMARK(BM_EnableThenDisableOneComponent)->Unit(benchmark::kMillisecond);

// The same toggle beside systems that walk nothing: the two frames' own cost (the four systems
// walking their members in nine hooks, about a steady frame each) left out.
void BM_EnableThenDisableOneComponentIdleSystems(benchmark::State& state) {
    EnableThenDisable<ESIdle>(state);
}
BENCHMARK(BM_EnableThenDisableOneComponentIdleSystems)->Unit(benchmark::kMillisecond);

// Half the entities switch the component on while the other half switch it off, so in every
// frame 5,000 entities join the marked system's archetype and 5,000 leave it.
void BM_HalfJoinHalfLeaveInOneFrame(benchmark::State& state) {
    EcsScene<ESIdle> scene;
    const std::vector<Entity*>& entities = scene.Entities();
    for (Entity* entity : entities) {
        entity->EnableComponent<CMarked>(); // every entity has the component from here on
    }
    for (size_t i = 1; i < entities.size(); i += 2) {
        entities[i]->DisableComponent<CMarked>();
    }
    scene.Step();
    uint64_t switched = 0;
    bool evenOn = true;
    const OpMeter meter;
    for (auto _ : state) {
        for (size_t i = 0; i < entities.size(); ++i) {
            if ((i % 2 == 0) == evenOn) {
                entities[i]->DisableComponent<CMarked>();
            } else {
                entities[i]->EnableComponent<CMarked>();
            }
        }
        scene.Step();
        evenOn = !evenOn;
        switched += entities.size();
    }
    meter.Report(state, switched, "allocs_per_entity", "ns_per_entity");
}
BENCHMARK(BM_HalfJoinHalfLeaveInOneFrame)->Unit(benchmark::kMillisecond);

void BM_SteadyFrame(benchmark::State& state) {
    EcsScene<> scene;
    uint64_t frames = 0;
    const OpMeter meter;
    for (auto _ : state) {
        scene.Step();
        ++frames;
    }
    meter.Report(state, frames, "allocs_per_frame", "ns_per_frame");
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_CreateArchetypeOverAllEntities(benchmark::State& state) {
    EcsScene<> scene;
    EcsWorld& world = *EcsWorld::Instance();
    const auto none = std::make_shared<const ComponentTypes>();
    uint64_t archetypes = 0;
    const OpMeter meter;
    for (auto _ : state) {
        // A fresh list object is a new key, so every call builds and fills an archetype.
        auto required = std::make_shared<const ComponentTypes>(ComponentTypesOf<CPosition>());
        benchmark::DoNotOptimize(world.GetArchetype(required, none).SuitableEntities().Count());
        ++archetypes;
    }
    meter.Report(state, archetypes, "allocs_per_archetype", "ns_per_archetype");
}
// Archetypes are never dropped, so the run is kept short.
BENCHMARK(BM_CreateArchetypeOverAllEntities)->Iterations(50)->Unit(benchmark::kMicrosecond);

} // namespace Bench
