/*
 * Carries a system from creation to destruction: OnCreate turns its class declarations into order,
 * tags and requirements and offers it to the world's catalogue, and an enable starts a coroutine
 * that puts it on the active list once initialisation completes. The enable counter, raised by
 * both OnEnable and OnDisable, lets a suspended coroutine notice that its enable has ended. Only
 * the instance the catalogue holds for its class is activated, and only that one removes the entry
 * on destruction.
 */
#include "framework/core/ecs/BaseSystem.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

#include "framework/core/ecs/AutomaticSystems.h"
#include "framework/core/ecs/EcsWorld.h"

namespace Bramblekit::Core::ECS {

namespace {

// Every runtime runs the automatic registration once, after its first scene load.
const bool AUTOMATIC_REGISTRATION_SCHEDULED = Engine::StaticState::OnReset(
    [] { Engine::Runtime::Current().Scenes().AddAfterFirstSceneLoad(&BaseSystem::RegisterAutomatically); });

// Searches linearly and keeps first-seen order: {a} given {b, a, b} becomes {a, b}.
template <class T> void AppendMissing(std::vector<T>& to, const std::vector<T>& from) {
    for (const T& item : from) {
        if (std::find(to.begin(), to.end(), item) == to.end()) {
            to.push_back(item);
        }
    }
}

} // namespace

void BaseSystem::RegisterAutomatically() {
    (void)AUTOMATIC_REGISTRATION_SCHEDULED;
    EcsWorld* world = EcsWorld::Instance();
    if (world == nullptr) {
        return;
    }
    for (const AutomaticSystems::Entry& entry : AutomaticSystems::Entries()) {
        if (world->CheckIfSystemCataloged(entry.type)) {
            Engine::Logger::Info(Engine::Format("System {0} is already registered.", entry.fullName()));
        } else {
            entry.addTo(world->GetSceneObject());
        }
    }
}

bool BaseSystem::CheckRequiredSystems() const {
    EcsWorld* world = EcsWorld::Existing();
    bool allPresent = true;
    for (const std::type_info* required : _requiredSystems) {
        // Without a world every requirement counts as missing; the loop runs on so that each one
        // is logged.
        if (world == nullptr || !world->CheckIfSystemCataloged(Engine::TypeId(*required))) {
            LogError("Missing required system: <b>" + Engine::TypeName::Short(Engine::TypeName::Full(*required)) +
                     "</b>");
            allPresent = false;
        }
    }
    return allPresent;
}

void BaseSystem::OnCreate() {
    Declare(_declarations);
    _executionOrder = _declarations.ExecutionOrder().value_or(0);
    AppendMissing(_tags, _declarations.Tags());
    AppendMissing(_requiredSystems, _declarations.RequiredSystems());
    if (EcsWorld* world = EcsWorld::Instance()) {
        world->AddSystemToCatalog(*this, Engine::TypeId(typeid(*this)));
    }
}

void BaseSystem::OnEnable() {
    ++_enableCount;
    // A refused second system of a class stays out of the frame.
    if (IsCataloguedItself()) {
        InitializeAndActivate().Forget();
    }
}

Engine::AsyncTask<> BaseSystem::InitializeAndActivate() {
    // Copied before the wait. Say an enable makes it 1, a disable 2 and another enable 3: the
    // first coroutine resumes holding 1 and stops, and the one holding 3 activates the system, so
    // it joins the list once.
    const uint32_t enableCount = _enableCount;
    co_await Initialization();
    // Disabled (and maybe enabled again) while initialising: that enable is over.
    EcsWorld* world = EcsWorld::Existing();
    if (!IsCurrentEnable(enableCount) || world == nullptr) {
        co_return;
    }
    // Joins the list before the value changes, so code reacting to Initialized finds the system
    // already active.
    world->AddSystemToActive(*this);
    _initialized.SetValue(true);
}

Engine::AsyncTask<> BaseSystem::Initialization() {
    co_await OnSystemEnable();
}

void BaseSystem::OnDisable() {
    ++_enableCount;
    ClearLifetime();
    if (EcsWorld* world = EcsWorld::Existing()) {
        world->RemoveSystemFromActive(*this);
    }
    OnSystemDisable();
}

void BaseSystem::OnApplicationQuit() {
    ClearLifetime();
}

void BaseSystem::OnDestroy() {
    // A refused second system must not take the first one's entry with it.
    if (IsCataloguedItself()) {
        // IsCataloguedItself has just found a world, so the pointer is not null here.
        EcsWorld::Existing()->RemoveSystemFromCatalog(Engine::TypeId(typeid(*this)));
    }
}

bool BaseSystem::IsCataloguedItself() const {
    EcsWorld* world = EcsWorld::Existing();
    return world != nullptr && world->CatalogedSystem(Engine::TypeId(typeid(*this))) == this;
}

} // namespace Bramblekit::Core::ECS
