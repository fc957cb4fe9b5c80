/*
 * Fills the level progression from its JSON fields and computes the money reward of a round. Each
 * field falls back to the value its member already holds, so one that is left out keeps its
 * default. The reward calculation only reads the loaded numbers, so it can be called for any round
 * without changing state.
 */
#include "game/configs/LevelsConfig.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/data/JsonFields.h"

#include "game/configs/ConfigFields.h"
#include "game/utilities/LevelChoice.h"

namespace Quillmoor::Configs {

namespace {

using OnAllCompletedChoose = DataContainers::OnAllCompletedChoose;

struct PolicyName {
    OnAllCompletedChoose policy;
    const char* name;
};

constexpr PolicyName POLICY_NAMES[] = {{OnAllCompletedChoose::RandomFromAll, "RandomFromAll"},
                                       {OnAllCompletedChoose::LoopAll, "LoopAll"},
                                       {OnAllCompletedChoose::RandomFromInterval, "RandomFromInterval"},
                                       {OnAllCompletedChoose::LoopInterval, "LoopInterval"},
                                       {OnAllCompletedChoose::Generated, "Generated"}};

// Names match exactly, including case. An absent field gives `fallback`, while unknown text
// throws, so a new policy needs an entry in POLICY_NAMES and a mention in the message.
OnAllCompletedChoose ReadPolicy(const Engine::JsonFields& fields, const char* field, OnAllCompletedChoose fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    const auto name = fields.Get<std::string>(field);
    for (const PolicyName& entry : POLICY_NAMES) {
        if (name == entry.name) {
            return entry.policy;
        }
    }
    throw Engine::JsonFieldError(
        field, "must be RandomFromAll, LoopAll, RandomFromInterval, LoopInterval or Generated, not \"" + name + "\"");
}

} // namespace

int32_t LevelsConfig::GetRoundReward(int32_t roundIndex) const {
    // 64-bit sums: the count of increases times the increase can exceed 32 bits.
    int64_t reward = DefaultRoundReward;
    if (RoundRewardIncreaseInterval >= 1 && roundIndex >= 1) {
        // Rounds up, so a block counts from its first step: with an interval of 5, rounds 1 to 5
        // give one increase and round 6 gives two.
        const int64_t startedIntervals =
            (int64_t(roundIndex) + RoundRewardIncreaseInterval - 1) / RoundRewardIncreaseInterval;
        reward += startedIntervals * RoundRewardIncreasePerInterval;
    }
    reward = std::min<int64_t>(reward, MaxRoundReward);
    // The cap already keeps the sum within the 32-bit maximum; a negative increase can still take
    // it below the minimum.
    return static_cast<int32_t>(std::max<int64_t>(reward, std::numeric_limits<int32_t>::min()));
}

void LevelsConfig::ReadFields(const Engine::JsonFields& fields) {
    WhenAllLevelsCompletedChoose = ReadPolicy(fields, "WhenAllLevelsCompletedChoose", WhenAllLevelsCompletedChoose);
    LevelSpawnPosition = ConfigFields::Vector3Or(fields, "LevelSpawnPosition", LevelSpawnPosition);
    Levels = fields.GetOr("Levels", Levels);
    // Must stay after `Levels`, whose size limits both ends.
    Interval = Utilities::LevelChoice::ValidatedInterval(ConfigFields::Int2Or(fields, "Interval", Interval),
                                                         static_cast<int>(Levels.size()));
    DefaultRoundReward = fields.GetOr("DefaultRoundReward", DefaultRoundReward);
    RoundRewardIncreasePerInterval = fields.GetOr("RoundRewardIncreasePerInterval", RoundRewardIncreasePerInterval);
    RoundRewardIncreaseInterval = fields.GetOr("RoundRewardIncreaseInterval", RoundRewardIncreaseInterval);
    MaxRoundReward = fields.GetOr("MaxRoundReward", MaxRoundReward);
}

} // namespace Quillmoor::Configs
