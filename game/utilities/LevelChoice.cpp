/*
 * Turns an endlessly growing progress index into a list index and records in the analytics how it
 * was chosen. The policy and the interval matter only once the index reaches the list's length;
 * before that the index is used as it is. ValidatedInterval repairs an interval quietly, whereas
 * Choose throws on a bad one.
 */
#include "game/utilities/LevelChoice.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"

namespace Quillmoor::Utilities {

using Bramblekit::Utilities::Int2;
using DataContainers::OnAllCompletedChoose;

namespace {

// Both ends belong to the interval, so the rule is 0 <= x <= y < count.
void RequireInterval(Int2 interval, int count) {
    if (interval.x < 0 || interval.y < interval.x || interval.y >= count) {
        throw std::invalid_argument("the level interval lies outside the level list");
    }
}

} // namespace

int LevelChoice::Choose(int levelIndex, int count, OnAllCompletedChoose policy, Int2 interval,
                        DataContainers::LevelAnalyticsData& analytics) {
    if (levelIndex < 0) {
        // Damaged progress must not stop the game from starting: it plays from the first level.
        Engine::Logger::Warning(Engine::Format("level index {0} is less than 0; level 0 is played", levelIndex));
        levelIndex = 0;
    }
    if (count <= 0) {
        throw std::out_of_range("the level list is empty");
    }
    analytics.IsRandom = false;
    analytics.LevelLoop = 0;
    int k = levelIndex;
    if (levelIndex >= count) {
        switch (policy) {
        case OnAllCompletedChoose::RandomFromAll:
            k = Engine::Random::Range(0, count);
            analytics.IsRandom = true;
            break;
        case OnAllCompletedChoose::LoopAll:
            // With 10 levels, index 23 plays list index 3 in loop 2; the first pass through the
            // list is loop 0.
            k = levelIndex % count;
            analytics.LevelLoop = levelIndex / count;
            break;
        case OnAllCompletedChoose::RandomFromInterval:
            RequireInterval(interval, count);
            // Range leaves out its upper bound, hence the + 1 to let interval.y be drawn.
            k = Engine::Random::Range(interval.x, interval.y + 1);
            analytics.IsRandom = true;
            break;
        case OnAllCompletedChoose::Generated:
            // Level N of every player is the one made from seed N, picked by nobody's dice.
            analytics.LevelNumber = levelIndex + 1;
            // Returns early so that GENERATED does not reach the k + 1 below, which would make the
            // level number 0.
            return GENERATED;
        case OnAllCompletedChoose::LoopInterval: {
            RequireInterval(interval, count);
            const int span = interval.y - interval.x + 1;
            const int past = levelIndex - count;
            // With 10 levels and the interval 4..6, index 14 is 4 past the end, giving 4 + 4 % 3 =
            // 5 and loop 4 / 3 + 1 = 2.
            k = interval.x + past % span;
            analytics.LevelLoop = past / span + 1;
            break;
        }
        default:
            throw std::invalid_argument("WhenAllLevelsCompletedChoose");
        }
    }
    analytics.LevelNumber = k + 1;
    return k;
}

Int2 LevelChoice::ValidatedInterval(Int2 interval, int count) {
    Int2 valid = interval;
    // y goes first because it is the limit for x. The inner max keeps the clamp's bounds in order
    // for an empty list.
    valid.y = std::clamp(valid.y, 0, std::max(count - 1, 0));
    valid.x = valid.y == 0 ? 0 : std::clamp(valid.x, 0, valid.y);
    return valid;
}

int LevelChoice::GeneratedPar(int levelIndex, int count, int lastPar) {
    const int past = std::max(levelIndex - count, 0);
    // With 10 levels and a last par of 8, index 10 gets par 9, index 15 par 10 and index 23 par
    // 11.
    const int par = std::max(lastPar, 0) + 1 + past / LEVELS_PER_PAR_STEP;
    return std::clamp(par, 1, MAX_GENERATED_PAR);
}

} // namespace Quillmoor::Utilities
