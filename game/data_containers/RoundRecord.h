// The rolls of a round in progress and how the round stands, as kept in the player's store so a
// game that was killed mid-level comes back to the same board. Written as a few lines of text:
//   "round 1", "level <name>", one "turn <cube> <dx> <dy> <stand>" per roll (oldest first, with
//   how the round stood before it), and "now <stand>" (or "walk <stand>" when the character had
//   set off from that stand toward its next waypoint); a stand is
//   "<waypoint> <x> <y> <z> <qw> <qx> <qy> <qz> <stars>": the character's waypoint, position and
//   rotation, and one '1' (star still there) or '0' (taken) per waypoint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/utilities/Int2.h"

namespace Quillmoor::DataContainers {

class RoundRecord {
public:
    struct Stand {
        int32_t waypoint = 0;
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        /// One entry per waypoint: its star has not been taken yet.
        std::vector<bool> starsLeft;
        bool operator==(const Stand&) const = default;
    };
    struct Turn {
        /// Index into the level's cubes (the description's cube order).
        int32_t cube = 0;
        Bramblekit::Utilities::Int2 dir;
        /// How the round stood when the roll began.
        Stand before;
        bool operator==(const Turn&) const = default;
    };

    std::string level;
    std::vector<Turn> turns;
    Stand now;
    /// The character had set off from `now` toward the next waypoint: the walk was under way.
    bool walking = false;

    bool operator==(const RoundRecord&) const = default;

    std::string Write() const;
    /// The record `text` holds; none when it is not one (another format, cut short, bad numbers).
    static std::optional<RoundRecord> Parse(const std::string& text);
};

} // namespace Quillmoor::DataContainers
