// Where a game run's log lines are kept besides the console: the file named by --log, and
// quillmoor.log in the data folder, which holds the last run's lines for bug reports. Both get
// the lines up to the release build's switch-off; --verbose keeps the logger on to the end.
// Attached for as long as the object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileLogSink.h"

#include "game/app_core/LaunchOptions.h"

namespace Quillmoor::AppCore {

class RunLog {
public:
    static constexpr const char* FILE_NAME = "quillmoor.log";

    explicit RunLog(const LaunchOptions& options);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    /// One line when the --log file cannot be written; nothing otherwise. A data folder that
    /// cannot take the log file is no problem: the run goes on without that copy.
    const std::optional<std::string>& Problem() const { return _problem; }

private:
    /// Opens `path` and attaches it; false, with the sink's reason, when it cannot be written.
    bool Attach(const std::filesystem::path& path, std::string& error);

    std::vector<std::unique_ptr<Engine::FileLogSink>> _files;
    std::optional<std::string> _problem;
    bool _verbose;
};

} // namespace Quillmoor::AppCore
