// The record of one cube roll, kept so a reset can roll every move of the round back and an undo
// the last one, with how the round stood before it.
#pragma once

#include "engine/core/Ref.h"

#include "framework/utilities/Int2.h"

#include "game/data_containers/TurnStartState.h"

namespace Quillmoor::Components {
class CGridElement;
class CRollingCube;
} // namespace Quillmoor::Components

namespace Quillmoor::DataContainers {

class PlayerMoveAction {
public:
    PlayerMoveAction(Bramblekit::Utilities::Int2 startPosition, Bramblekit::Utilities::Int2 targetPosition,
                     Engine::Ref<Components::CGridElement> gridElement, Engine::Ref<Components::CRollingCube> cube)
        : StartPosition(startPosition), TargetPosition(targetPosition), GridElement(std::move(gridElement)),
          Cube(std::move(cube)) {}

    const Bramblekit::Utilities::Int2 StartPosition;
    const Bramblekit::Utilities::Int2 TargetPosition;
    const Engine::Ref<Components::CGridElement> GridElement;
    const Engine::Ref<Components::CRollingCube> Cube;
    /// The round as it stood when the roll began.
    TurnStartState Before;
};

} // namespace Quillmoor::DataContainers
