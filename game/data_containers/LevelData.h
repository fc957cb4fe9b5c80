// The level on its template object: the grid size, the waypoints in visiting order, the cell
// array of grid elements (kept current by the grid-element system), the path-finding nodes and
// the rolls made since the level was loaded or reset, and the rolls taken back that may be redone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/utilities/Int2.h"
#include "framework/utilities/MBWithLog.h"

#include "game/components/CGridElement.h"
#include "game/data_containers/GridNode.h"
#include "game/data_containers/LevelDescription.h"
#include "game/data_containers/PlayerMoveAction.h"

namespace Quillmoor::DataContainers {

class LevelData final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Columns (x) and rows (y).
    Bramblekit::Utilities::Int2 LevelSize;
    /// Waypoint cubes in visiting order; entry 0 is where the character starts.
    std::vector<Engine::Ref<Components::CGridElement>> PlayerWaypoints;
    /// The point the overview camera looks at.
    Engine::Ref<Engine::SceneObject> LevelCenter;
    /// The level's floor object.
    Engine::Ref<Engine::SceneObject> LevelFloor;
    /// One slot per cell, row by row: cell (x, y) is slot y * LevelSize.x + x; empty cells hold none.
    std::vector<Engine::Ref<Components::CGridElement>> Grid;
    /// The description the level was built from (what the solver reads).
    LevelDescription Description;
    /// The rolling cubes' elements in the description's cube order.
    std::vector<Engine::Ref<Components::CGridElement>> Cubes;
    /// Same length and order as Grid; built when the level is loaded.
    std::vector<GridNode> GridNodes;
    /// Rolls since the level was loaded or last reset, oldest first.
    std::vector<PlayerMoveAction> PlayerTurns;
    /// Rolls taken back by undo, the latest last; a redo makes the latest again. Any other roll
    /// and a reset clear it.
    std::vector<PlayerMoveAction> UndoneTurns;
    /// The rolls in PlayerTurns, for "moves / par": a roll raises it, an undo lowers it, a reset
    /// clears it.
    Engine::ObservableValue<int32_t> Moves{0};

    /// The element in cell `pos`, or null when it is empty or outside the grid.
    Components::CGridElement* GetElement(Bramblekit::Utilities::Int2 pos) const;
    /// The node of cell `pos`, or null outside the grid (or before the nodes are built).
    GridNode* GetNode(Bramblekit::Utilities::Int2 pos);
    /// The level's par (fewest rolls that win) when its file records it.
    std::optional<int> Par() const { return Description.par; }
    /// Builds one node per cell.
    void BuildGridNodes();
};

} // namespace Quillmoor::DataContainers
