// What a run of the game reports at exit (`--report FILE`): frames run, whether start-up
// finished, log lines per level, the registered managers, UI entities and transitions and, from a
// window run with --stats, the frame rate and CPU time per frame, as one JSON object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    std::string level;

    struct FrameFigures {
        double framesPerSecond = 0.0;
        double logicMs = 0.0;  // CPU per frame
        double renderMs = 0.0; // CPU per frame
    };
    /// Set by window runs with --stats; written as "stats".
    std::optional<FrameFigures> stats;

    /// Reads whether start-up finished and what registered; call while the runtime
    /// still runs, before its quit sequence.
    void CollectGameState();
    nlohmann::json ToJson() const;
    /// Writes the report; false (and `error` set) when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
};

} // namespace Quillmoor::AppCore
