// The level progression: the level files in playing order, how levels are chosen once all have
// been won, where a level is spawned, and the money reward per round, which grows with progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/Asset.h"

#include "framework/utilities/Int2.h"

#include "game/data_containers/OnAllCompletedChoose.h"

namespace Quillmoor::Configs {

class LevelsConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "LevelsConfig";
    using OnAllCompletedChoose = DataContainers::OnAllCompletedChoose;

    /// How a level is chosen once progress has passed the end of `Levels`, written by name
    /// ("LoopAll"). Default RandomFromAll.
    OnAllCompletedChoose WhenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
    /// First and last index (both inclusive) of `Levels` used by the two interval policies,
    /// [x, y]; kept inside the list when read, as the editor keeps it. Default (0, 0).
    Bramblekit::Utilities::Int2 Interval{0, 0};
    /// World position at which a level is spawned, [x, y, z]. Default (0, 0, 0).
    glm::vec3 LevelSpawnPosition{0.f};
    /// File names of the levels in playing order, in the asset folder's "levels" folder. Default
    /// empty.
    std::vector<std::string> Levels;
    /// Reward of the first round. Default 50.
    int32_t DefaultRoundReward = 50;
    /// Reward added for each started interval of progress. Default 10.
    int32_t RoundRewardIncreasePerInterval = 10;
    /// Progress steps per increase; 0 or less means the reward never increases. Default 0.
    int32_t RoundRewardIncreaseInterval = 0;
    /// Upper limit of the reward. Default 500.
    int32_t MaxRoundReward = 500;

    /// The reward for a round played at progress `roundIndex` (levels won so far): the default
    /// plus one increase per started block of `RoundRewardIncreaseInterval` steps, at most
    /// `MaxRoundReward`.
    int32_t GetRoundReward(int32_t roundIndex) const;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
