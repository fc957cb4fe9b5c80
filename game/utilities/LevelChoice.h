// Picks the list index of the level to play for a progress index: the level itself while the
// list lasts, then by the configured policy (random from all, loop all, random from an interval,
// loop an interval), filling in the analytics description as it goes.
#pragma once

#include "framework/utilities/Int2.h"

#include "game/data_containers/LevelAnalyticsData.h"
#include "game/data_containers/OnAllCompletedChoose.h"

namespace Quillmoor::Utilities {

class LevelChoice {
public:
    /// The list index for `levelIndex` among `count` levels; a negative index is taken as 0, with
    /// a warning. Throws std::out_of_range for an empty list, and std::invalid_argument for an
    /// interval outside the list or an unknown policy.
    static int Choose(int levelIndex, int count, DataContainers::OnAllCompletedChoose policy,
                      Bramblekit::Utilities::Int2 interval, DataContainers::LevelAnalyticsData& analytics);

    /// The interval the editor would keep for a list of `count` levels: y clamped to 0..count-1,
    /// then x clamped to 0..y (0 when y is 0).
    static Bramblekit::Utilities::Int2 ValidatedInterval(Bramblekit::Utilities::Int2 interval, int count);
};

} // namespace Quillmoor::Utilities
