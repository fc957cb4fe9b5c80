// Components, systems and helpers shared by the ECS tests: three plain component classes, a
// journal that systems write their callbacks into, and a system whose initialisation waits for
// a gate the test opens.
#pragma once

#include <string>
#include <vector>

#include "engine/async/WaitUntil.h"
#include "engine/core/SceneObject.h"

#include "framework/core/ecs/EcsWorld.h"
#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/EntityComponent.h"
#include "framework/core/ecs/OnEntitySystem.h"
#include "framework/core/ecs/SystemsEntityDisposableExtension.h"

namespace Bramblekit::Testing {

class CA final : public Core::ECS::EntityComponent<CA> {};
class CB final : public Core::ECS::EntityComponent<CB> {};
class CC final : public Core::ECS::EntityComponent<CC> {};

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// An object with an entity and, enabled, one component of each listed class.
template <class... Components> Core::ECS::Entity* MakeEntity(const std::string& name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    auto* entity = object->AddComponent<Core::ECS::Entity>();
    (entity->EnableComponent<Components>(), ...);
    return entity;
}

/// A gate a system's initialisation waits on; tests open it.
struct Gate {
    bool open = true;
};

/// An entity system that journals its registration callbacks as "<name>.Registered <object>".
/// Its initialisation waits for `gate` when one is set.
class JournalingEntitySystem : public Core::ECS::OnEntitySystem {
public:
    Gate* gate = nullptr;

    using OnEntitySystem::AffectedEntities;

protected:
    Engine::AsyncTask<> OnSystemEnable() override {
        if (gate != nullptr) {
            Gate* waited = gate;
            co_await Engine::WaitUntil([waited] { return waited->open; });
        }
    }
    void OnEntityRegistered(Core::ECS::Entity& entity) override { Record("Registered", entity); }
    void OnEntityUnregistered(Core::ECS::Entity& entity) override { Record("Unregistered", entity); }
    void OnSystemUpdate() override { Journal().push_back(ShortName() + ".Update"); }

    void Record(const char* what, Core::ECS::Entity& entity) {
        Journal().push_back(ShortName() + "." + what + " " + entity.GetSceneObject().GetName());
    }
    std::string ShortName() const { return ShortClassName(); }
};

} // namespace Bramblekit::Testing
