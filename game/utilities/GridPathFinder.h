// The character's path search over a level's grid: depth first from the current waypoint, trying
// the neighbours up, right, left, down and expanding the most recently found one first. It returns
// the first path found (not always the shortest), from start to finish. The finish cell is taken
// whatever it holds; other cells must hold a passable element. The node stack and the path list
// are reused by every search.
#pragma once

#include <vector>

#include "framework/utilities/Int2.h"

#include "game/data_containers/GridNode.h"
#include "game/data_containers/LevelData.h"

namespace Quillmoor::Utilities {

class GridPathFinder {
public:
    /// The path from `start` to `finish`, both included, or null when there is none. The list is
    /// owned by the finder and overwritten by the next search.
    const std::vector<DataContainers::GridNode*>*
    FindPath(DataContainers::LevelData& level, Bramblekit::Utilities::Int2 start, Bramblekit::Utilities::Int2 finish);

private:
    const std::vector<DataContainers::GridNode*>& RetracePath(DataContainers::GridNode* startNode,
                                                              DataContainers::GridNode* endNode);

    std::vector<DataContainers::GridNode*> _searchStack;
    std::vector<DataContainers::GridNode*> _pathList;
};

} // namespace Quillmoor::Utilities
