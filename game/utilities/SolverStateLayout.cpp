/*
 * Hands out bit positions in the order the constructor asks for them: the cubes, then the waypoint
 * index, then the shown flags. Add puts each field right after the last, and Reserve moves on to a
 * new word when the field would not fit.
 */
#include "game/utilities/SolverStateLayout.h"

#include <bit>

#include "game/utilities/CubeRollTable.h"

namespace Quillmoor::Utilities {

namespace {

/// Bits that hold every value below `count`.
int BitsFor(uint64_t count) {
    // The largest value to hold is count - 1: 100 cells need bit_width(99) = 7 bits, a single cell
    // none.
    return count <= 1 ? 0 : std::bit_width(count - 1);
}

} // namespace

SolverStateLayout::SolverStateLayout(const DataContainers::LevelDescription& level) {
    const int cellBits = BitsFor(uint64_t(level.size.GetAmount()));
    const int turnBits = BitsFor(CubeRollTable::ORIENTATIONS);
    for (size_t i = 0; i < level.cubes.size(); ++i) {
        // A cube's three fields share a word, so one masked write updates them.
        Reserve(cellBits + turnBits + 1);
        _cubeCell.push_back(Add(cellBits));
        _cubeTurn.push_back(Add(turnBits));
        _cubeShown.push_back(Add(1));
    }
    // Sized for every index but the last: four waypoints give BitsFor(3) = 2 bits, for 0 to 2.
    _waypoint = Add(BitsFor(level.waypoints.size() > 1 ? level.waypoints.size() - 1 : 1));
    for (const auto& waypoint : level.waypoints) {
        _waypointShown.push_back(waypoint.objectPassable ? Add(1) : StateField{});
    }
}

void SolverStateLayout::Reserve(int bits) {
    const int room = _words == 1 ? 63 : 64;
    if (_used + bits > room) {
        ++_words;
        _used = 0;
    }
}

StateField SolverStateLayout::Add(int bits) {
    if (bits == 0) {
        return {};
    }
    Reserve(bits);
    StateField field{_words - 1, _used, (uint64_t(1) << bits) - 1};
    _used += bits;
    _bits += bits;
    return field;
}

} // namespace Quillmoor::Utilities
