// What a run of the game reports at exit (`--report FILE`): frames run, whether start-up
// finished, log lines per level and the registered managers, as one JSON object.
#pragma once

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

    nlohmann::json ToJson() const;
    /// Writes the report; false (and `error` set) when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
};

} // namespace Quillmoor::AppCore
