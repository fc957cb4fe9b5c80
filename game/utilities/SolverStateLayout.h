// Where each fact of a search state sits in a packed key of 64-bit words: every rolling cube's
// cell, orientation number and whether its grid slot shows it, the index of the waypoint the
// character stands on, and for each waypoint a cube may roll over whether its slot still shows
// it. Together these fix what every grid slot holds, which is all the rolls and the character's
// path search look at. No field straddles two words, and the top bit of the first word stays
// clear so that a key never equals an all-ones "empty" marker.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::Utilities {

/// One field of a packed key; a field of zero bits always reads 0.
struct StateField {
    int word = 0;
    int shift = 0;
    uint64_t mask = 0;

    uint64_t Get(const uint64_t* key) const { return (key[word] >> shift) & mask; }
    void Set(uint64_t* key, uint64_t value) const {
        key[word] = (key[word] & ~(mask << shift)) | ((value & mask) << shift);
    }
};

class SolverStateLayout {
public:
    explicit SolverStateLayout(const DataContainers::LevelDescription& level);

    /// 64-bit words one key needs.
    int Words() const { return _words; }
    /// Bits the fields take, spare bits left by word boundaries not counted.
    int Bits() const { return _bits; }

    const StateField& CubeCell(int cube) const { return _cubeCell[cube]; }
    const StateField& CubeTurn(int cube) const { return _cubeTurn[cube]; }
    const StateField& CubeShown(int cube) const { return _cubeShown[cube]; }
    /// A cube's cell, orientation and shown fields always lie in this one word.
    int CubeWord(int cube) const { return _cubeTurn[cube].word; }
    const StateField& Waypoint() const { return _waypoint; }
    /// Only waypoints a cube may roll over have this field; the others are always shown.
    const StateField& WaypointShown(int waypoint) const { return _waypointShown[waypoint]; }

private:
    /// Starts a new word when the current one has fewer than `bits` bits left.
    void Reserve(int bits);
    StateField Add(int bits);

    int _words = 1;
    int _bits = 0;
    int _used = 0; // bits taken in the last word
    std::vector<StateField> _cubeCell, _cubeTurn, _cubeShown, _waypointShown;
    StateField _waypoint;
};

} // namespace Quillmoor::Utilities
