// An element standing on one cell of the level grid: a rolling cube or a waypoint cube. Its
// GridPosition is the cell it is on; the grid-element system writes every change into the level's
// cell array at once.
#pragma once

#include "engine/reactive/ObservableValue.h"

#include "framework/core/ecs/EntityComponent.h"
#include "framework/utilities/Int2.h"

namespace Quillmoor::Components {

class CGridElement final : public Bramblekit::Core::ECS::EntityComponent<CGridElement> {
public:
    /// The character may walk over this cell; re-derived from the up face for rolling cubes.
    bool PlayerPassable = true;
    /// A rolling cube may roll into this element's cell.
    bool ObjectPassable = false;
    /// The element's current cell; the authored value is its starting cell.
    Engine::ObservableValue<Bramblekit::Utilities::Int2> GridPosition;
    /// The cell this element last occupied in the level's grid; (-1, -1) for none.
    Bramblekit::Utilities::Int2 TempPreviousPosition{-1, -1};
};

} // namespace Quillmoor::Components
