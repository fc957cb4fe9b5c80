// What a run of the game reports at exit (`--report FILE`): frames run, whether start-up
// finished, log lines per level, the registered managers, UI entities and transitions, the rounds
// won and lost in the run, the player's money and progress at the end, the level on the board and,
// from a window run with --stats, the frame rate and the wall-clock time per frame, as one JSON
// object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reactive/Disposable.h"

namespace Quillmoor::AppCore {

struct RunReport {
    long frames = 0;
    bool appInitialized = false;
    size_t errors = 0;
    size_t warnings = 0;
    std::vector<std::string> registeredManagers;
    /// Short class names of the UI manager's registered entities, sorted.
    std::vector<std::string> registeredUIEntities;
    /// The keys of the UI manager's transitions, in the configuration's order.
    std::vector<std::string> uiTransitions;
    /// The name of the level on the board at the end ("Level_03"); empty: none.
    std::string levelName;
    /// Rounds that ended in the run, by result.
    int roundsWon = 0;
    int roundsLost = 0;
    /// The player's money and progress (`Level`) at the end; 0 when player data never loaded.
    int32_t money = 0;
    int32_t level = 0;

    struct FrameFigures {
        double framesPerSecond = 0.0;
        double logicMs = 0.0;  // wall-clock ms per frame
        double renderMs = 0.0; // wall-clock ms per frame
    };
    /// Set by window runs with --stats; written as "stats".
    std::optional<FrameFigures> stats;

    /// Counts every round that ends from now on into roundsWon or roundsLost, until the handle is
    /// disposed; the report must outlive the handle.
    Engine::Disposable CountRounds();
    /// Reads whether start-up finished, what registered and the player's money and progress;
    /// call while the runtime still runs, before its quit sequence.
    void CollectGameState();
    nlohmann::json ToJson() const;
    /// Writes the report; false (and `error` set) when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
};

} // namespace Quillmoor::AppCore
