/*
 * Searches a level's grid with an explicit stack, leaving its marks in the level's own nodes.
 * FindPath sets Checked and Parent as it goes, and RetracePath follows the Parent links back to
 * build the list. Two searches on one level or one finder must therefore not overlap.
 */
#include "game/utilities/GridPathFinder.h"

#include <algorithm>

namespace Quillmoor::Utilities {

using Bramblekit::Utilities::Int2;
using DataContainers::GridNode;

const std::vector<GridNode*>* GridPathFinder::FindPath(DataContainers::LevelData& level, Int2 start, Int2 finish) {
    static constexpr Int2 DIRECTIONS[] = {Int2::up, Int2::right, Int2::left, Int2::down};
    // Marks left by an earlier search would hide cells from this one.
    for (GridNode& node : level.GridNodes) {
        node.Parent = nullptr;
        node.Checked = false;
    }
    GridNode* startNode = level.GetNode(start);
    if (startNode == nullptr) {
        return nullptr;
    }
    startNode->Checked = true;
    _searchStack.clear();
    _searchStack.push_back(startNode);
    while (!_searchStack.empty()) {
        GridNode* current = _searchStack.back();
        _searchStack.pop_back();
        // The stack reverses this order: when all four neighbours are pushed, down is expanded
        // first.
        for (Int2 direction : DIRECTIONS) {
            const Int2 next = current->Coords + direction;
            if (!next.CheckIfInBounds(level.LevelSize)) {
                continue;
            }
            GridNode* node = level.GetNode(next);
            // Tested before the element check, so the finish is reached even when its cell is
            // empty or blocked.
            if (next == finish) {
                node->Parent = current;
                return &RetracePath(startNode, node);
            }
            const Components::CGridElement* element = level.GetElement(next);
            if (element != nullptr && !node->Checked && element->PlayerPassable) {
                // Marking on push rather than on pop keeps a cell from entering the stack twice
                // and its Parent from being replaced.
                node->Checked = true;
                node->Parent = current;
                _searchStack.push_back(node);
            }
        }
    }
    return nullptr;
}

const std::vector<GridNode*>& GridPathFinder::RetracePath(GridNode* startNode, GridNode* endNode) {
    _pathList.clear();
    // The links run from finish to start, so the list is gathered backwards and then reversed.
    for (GridNode* node = endNode; node != startNode; node = node->Parent) {
        _pathList.push_back(node);
    }
    _pathList.push_back(startNode);
    std::reverse(_pathList.begin(), _pathList.end());
    return _pathList;
}

} // namespace Quillmoor::Utilities
