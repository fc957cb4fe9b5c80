// The checked form of OnEntitySystem::AddToEntityDisposable for code that holds a handle, a
// system and an entity that may be null. A handle only moves, so it is not handed back.
#pragma once

#include "engine/reactive/Disposable.h"

namespace Bramblekit::Core::ECS {

class Entity;
class OnEntitySystem;

class SystemsEntityDisposableExtension {
public:
    SystemsEntityDisposableExtension() = delete;

    /// An empty `disposable`, a null `system` or a null `entity` (checked in that order) is a
    /// programming error: std::invalid_argument naming the argument.
    static void AddToEntityDisposable(Engine::Disposable disposable, OnEntitySystem* system, Entity* entity);
};

} // namespace Bramblekit::Core::ECS
