/*
 * Checks the three arguments, then moves the handle on to the system's own method, which picks the
 * bag that holds it.
 */
#include "framework/core/ecs/SystemsEntityDisposableExtension.h"

#include <stdexcept>

#include "framework/core/ecs/OnEntitySystem.h"

namespace Bramblekit::Core::ECS {

void SystemsEntityDisposableExtension::AddToEntityDisposable(Engine::Disposable disposable, OnEntitySystem* system,
                                                             Entity* entity) {
    // The handle was taken by value, so a failed check does not give it back to the caller.
    if (!disposable.IsActive()) {
        throw std::invalid_argument("disposable");
    }
    if (system == nullptr) {
        throw std::invalid_argument("system");
    }
    if (entity == nullptr) {
        throw std::invalid_argument("entity");
    }
    system->AddToEntityDisposable(*entity, std::move(disposable));
}

} // namespace Bramblekit::Core::ECS
