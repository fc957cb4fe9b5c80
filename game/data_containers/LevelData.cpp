/*
 * Gives bounds-checked access to the level's cells and path-finding nodes, both indexed by the
 * same cell number.
 */
#include "game/data_containers/LevelData.h"

namespace Quillmoor::DataContainers {

using Bramblekit::Utilities::Int2;

Components::CGridElement* LevelData::GetElement(Int2 pos) const {
    // The size test covers an array not yet filled for LevelSize.
    if (!pos.CheckIfInBounds(LevelSize) || size_t(pos.ToInt(LevelSize)) >= Grid.size()) {
        return nullptr;
    }
    return Grid[pos.ToInt(LevelSize)].Get();
}

GridNode* LevelData::GetNode(Int2 pos) {
    if (!pos.CheckIfInBounds(LevelSize) || size_t(pos.ToInt(LevelSize)) >= GridNodes.size()) {
        return nullptr;
    }
    return &GridNodes[pos.ToInt(LevelSize)];
}

// Replaces all nodes, so pointers from GetNode and Parent links made earlier become invalid.
void LevelData::BuildGridNodes() {
    GridNodes.clear();
    GridNodes.reserve(LevelSize.GetAmount());
    for (int i = 0; i < LevelSize.GetAmount(); ++i) {
        GridNodes.emplace_back(Int2::FromInt(i, LevelSize));
    }
}

} // namespace Quillmoor::DataContainers
