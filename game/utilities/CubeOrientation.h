// Which way a rolling cube is turned, as one of the 24 right-angle rotations, kept exactly with
// integers. Rolling tips the cube over its bottom edge toward a grid direction, the way the roll
// animation turns it (a quarter turn about direction x world-up, by -90 degrees).
#pragma once

#include <array>

#include "framework/utilities/Int2.h"

#include "game/components/CubeSides.h"

namespace Quillmoor::Utilities {

class CubeOrientation {
public:
    /// Upright: every face where the cube's own frame puts it.
    CubeOrientation() = default;

    /// The orientation after one roll toward `direction` (a unit grid step).
    CubeOrientation Rolled(Bramblekit::Utilities::Int2 direction) const;
    /// The face that points up (+y).
    Components::CubeSides UpFace() const;

    bool operator==(const CubeOrientation&) const = default;
    /// A number 0..(3^9-1) that identifies the orientation, for hashing search states.
    int Key() const;

private:
    // Row-major rotation matrix: world = _m * local.
    std::array<int, 9> _m{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace Quillmoor::Utilities
