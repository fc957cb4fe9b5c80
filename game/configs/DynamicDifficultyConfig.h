// Bounds and streak lengths of the dynamic difficulty: how many finished rounds pass before it
// starts to move, and how long a win or loss streak must be to move it by one step.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/data/Asset.h"

namespace Quillmoor::Configs {

class DynamicDifficultyConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "DynamicDifficultyConfig";

    /// x: the lowest difficulty, y: the highest; both whole numbers (cut toward zero on load).
    /// Default (0, 0).
    glm::vec2 MinMaxDifficulties{0.f, 0.f};
    /// Finished rounds that only count before the streaks do; at least 0. Default 0.
    int32_t MatchesCoundStartAfter = 0;
    /// Win streak that raises the difficulty; at least 1. Default 1.
    int32_t WinsInARowToIncreaseDifficulty = 1;
    /// Loss streak that lowers the difficulty; at least 1. Default 1.
    int32_t LosesInARowToDecreaseDifficulty = 1;

protected:
    /// Reads the fields, then brings them into range the way the editor does when the asset is
    /// edited, so a hand-written file behaves like an authored one.
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
