/*
 * Forwards the wait to the world's own awaiter; without a world the task simply finishes.
 */
#include "framework/core/ecs/Systems.h"

#include "framework/core/ecs/EcsWorld.h"

namespace Bramblekit::Core::ECS {

Engine::AsyncTask<> Systems::AllSystemsInitialization() {
    if (EcsWorld* world = EcsWorld::Instance()) {
        co_await world->AllSystemsInitializationAwaiter();
    }
}

} // namespace Bramblekit::Core::ECS
