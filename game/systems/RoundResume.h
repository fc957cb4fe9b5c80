// Between a live round and its kept record: reads how the round stands (the character's waypoint
// and pose, the stars left, the rolls made) from the level on screen, and puts a kept record back
// on a freshly loaded level at once, without animation, so undo and reset work on it as on rolls
// the player has just made.
#pragma once

#include <string>

#include "game/components/CPlayer.h"
#include "game/data_containers/LevelData.h"
#include "game/data_containers/RoundRecord.h"
#include "game/data_containers/TurnStartState.h"

namespace Quillmoor::Systems {

class RoundResume {
public:
    /// How the round stands now: the character's waypoint and pose (if there is a character) and
    /// the stars that are neither taken nor being picked up.
    static DataContainers::TurnStartState Capture(const DataContainers::LevelData& level,
                                                  const Components::CPlayer* player);
    /// The record of `level`'s rolls so far and how the round stands now. While the character
    /// walks (`walking`, or a walk put back that the round has not set off on yet) the round
    /// stands where the walk began, as before the last roll, and the record says it was walking.
    static DataContainers::RoundRecord Record(const DataContainers::LevelData& level, const Components::CPlayer* player,
                                              bool walking = false);
    /// The board as the player sees it: each cube's cell and the side on top, in cube order.
    static std::string Board(const DataContainers::LevelData& level);
    /// Makes `record`'s rolls on `level` (fresh from loading, `record.level` its name) and puts
    /// the character and the stars where the record has them; a walking record's character walks
    /// on when the round starts (CPlayer::WalkOnAtRoundStart). False, with `level` untouched, when
    /// the record does not fit the level: a roll that leaves the grid or runs into a cube, an
    /// unknown cube or waypoint, a star list of another length.
    static bool Apply(const DataContainers::RoundRecord& record, DataContainers::LevelData& level,
                      Components::CPlayer* player);

private:
    static DataContainers::RoundRecord::Stand ToStand(const DataContainers::LevelData& level,
                                                      const DataContainers::TurnStartState& state);
    static DataContainers::TurnStartState FromStand(const DataContainers::LevelData& level,
                                                    const DataContainers::RoundRecord::Stand& stand);
    static bool Fits(const DataContainers::RoundRecord& record, const DataContainers::LevelData& level);
    static bool FitsStand(const DataContainers::RoundRecord::Stand& stand, const DataContainers::LevelData& level);
};

} // namespace Quillmoor::Systems
