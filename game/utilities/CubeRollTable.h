// The 24 ways a rolling cube can be turned, numbered once, with the result of every roll and the
// face that points up for each. Searches keep a cube's turn as one small number and look rolls up
// here instead of multiplying rotation matrices. Number 0 is the upright cube.
#pragma once

#include <array>
#include <cstdint>

#include "framework/utilities/Int2.h"

#include "game/components/CubeSides.h"

namespace Quillmoor::Utilities {

class CubeRollTable {
public:
    static constexpr int ORIENTATIONS = 24;
    /// The grid directions in the order the table's columns use.
    static constexpr std::array<Bramblekit::Utilities::Int2, 4> DIRECTIONS = {
        Bramblekit::Utilities::Int2::up, Bramblekit::Utilities::Int2::down, Bramblekit::Utilities::Int2::left,
        Bramblekit::Utilities::Int2::right};

    /// The table, built on first use.
    static const CubeRollTable& Get();

    /// The orientation after rolling orientation `orientation` toward DIRECTIONS[direction].
    uint8_t Rolled(int orientation, int direction) const { return _rolled[orientation][direction]; }
    Components::CubeSides UpFace(int orientation) const { return _upFace[orientation]; }

private:
    CubeRollTable();

    std::array<std::array<uint8_t, 4>, ORIENTATIONS> _rolled{};
    std::array<Components::CubeSides, ORIENTATIONS> _upFace{};
};

} // namespace Quillmoor::Utilities
