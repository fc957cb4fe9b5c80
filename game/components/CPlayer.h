// The character's ECS component: the waypoint it stands on and the walk in progress.
#pragma once

#include <cstdint>

#include "engine/reactive/DisposableBag.h"

#include "framework/core/ecs/EntityComponent.h"
#include "framework/utilities/Int2.h"

namespace Quillmoor::Components {

class CPlayer final : public Bramblekit::Core::ECS::EntityComponent<CPlayer> {
public:
    /// Waypoint 0's cell, set when the character is spawned; the walk logic does not read it.
    Bramblekit::Utilities::Int2 GridPosition;
    /// Index into the level's PlayerWaypoints of the waypoint the character stands on.
    int32_t CurrentWaypoint = 0;
    /// Holds the walk in progress.
    Engine::DisposableBag MovementDisposable;
    /// Put back from a round kept while the character walked: when the round starts, it sets off
    /// again from its waypoint as after a roll.
    bool WalkOnAtRoundStart = false;
};

} // namespace Quillmoor::Components
