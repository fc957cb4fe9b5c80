// Picks the list index of the level to play for a progress index: the level itself while the
// list lasts, then by the configured policy (random from all, loop all, random from an interval,
// loop an interval, or a generated level), filling in the analytics description as it goes.
#pragma once

#include <cstdint>

#include "framework/utilities/Int2.h"

#include "game/data_containers/LevelAnalyticsData.h"
#include "game/data_containers/OnAllCompletedChoose.h"

namespace Quillmoor::Utilities {

class LevelChoice {
public:
    /// What Choose returns when the level is to be generated rather than taken from the list.
    static constexpr int GENERATED = -1;
    /// Generated levels past the end of the list per rise of one roll in par.
    static constexpr int LEVELS_PER_PAR_STEP = 5;
    /// The par generated levels stop rising at, so that making one stays quick.
    static constexpr int MAX_GENERATED_PAR = 20;

    /// The list index for `levelIndex` among `count` levels, or GENERATED; a negative index is
    /// taken as 0, with a warning. Throws std::out_of_range for an empty list, and
    /// std::invalid_argument for an interval outside the list or an unknown policy.
    static int Choose(int levelIndex, int count, DataContainers::OnAllCompletedChoose policy,
                      Bramblekit::Utilities::Int2 interval, DataContainers::LevelAnalyticsData& analytics);

    /// Whether Choose gives GENERATED for `levelIndex` (a list of no levels gives none).
    static bool IsGenerated(int levelIndex, int count, DataContainers::OnAllCompletedChoose policy) {
        return count > 0 && policy == DataContainers::OnAllCompletedChoose::Generated && levelIndex >= count;
    }

    /// The interval the editor would keep for a list of `count` levels: y clamped to 0..count-1,
    /// then x clamped to 0..y (0 when y is 0).
    static Bramblekit::Utilities::Int2 ValidatedInterval(Bramblekit::Utilities::Int2 interval, int count);

    /// The par of the generated level for `levelIndex` (at or past the end of a list of `count`
    /// levels whose last has par `lastPar`): one more than `lastPar`, then one more for every
    /// LEVELS_PER_PAR_STEP levels, never above MAX_GENERATED_PAR (nor below 1).
    static int GeneratedPar(int levelIndex, int count, int lastPar);
    /// The seed of the generated level for `levelIndex`: its level number, `levelIndex` + 1.
    static uint64_t GeneratedSeed(int levelIndex) { return uint64_t(levelIndex) + 1; }
};

} // namespace Quillmoor::Utilities
