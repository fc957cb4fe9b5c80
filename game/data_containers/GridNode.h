// A path-finding node of one grid cell. The search clears Parent and Checked before every run.
#pragma once

#include "framework/utilities/Int2.h"

namespace Quillmoor::DataContainers {

struct GridNode {
    explicit GridNode(Bramblekit::Utilities::Int2 coords) : Coords(coords) {}

    Bramblekit::Utilities::Int2 Coords;
    /// The node from which the current search reached this one.
    GridNode* Parent = nullptr;
    /// Already reached by the current search.
    bool Checked = false;
};

} // namespace Quillmoor::DataContainers
