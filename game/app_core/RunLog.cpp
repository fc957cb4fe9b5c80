/*
 * Opens up to two log files for a run and hooks them into the logger, which is handed raw pointers
 * while this object keeps ownership.
 */
#include "game/app_core/RunLog.h"

#include "engine/core/Logger.h"
#include "engine/data/DataDirectory.h"

namespace Quillmoor::AppCore {

RunLog::RunLog(const LaunchOptions& options) : _verbose(options.verbose) {
    std::string error;
    if (!options.logPath.empty() && !Attach(options.logPath, error)) {
        _problem = error;
    }
    // The data folder's copy is a convenience: a folder that cannot take it costs nothing.
    const std::filesystem::path folder = Engine::DataDirectory::Locate(options.dataDir);
    if (!folder.empty() && Engine::DataDirectory::Create(folder, error)) {
        // The result is ignored, and `error` may be overwritten because `_problem` already holds
        // its own copy of the first failure.
        Attach(folder / FILE_NAME, error);
    }
    if (_verbose) {
        Engine::Logger::SetKeptOn(true);
    }
}

RunLog::~RunLog() {
    if (_verbose) {
        Engine::Logger::SetKeptOn(false);
    }
    // Sinks leave the logger before `_files` destroys them; otherwise it would be left with
    // dangling pointers.
    for (const auto& sink : _files) {
        Engine::Logger::RemoveSink(sink.get());
    }
}

bool RunLog::Attach(const std::filesystem::path& path, std::string& error) {
    auto sink = std::make_unique<Engine::FileLogSink>(path);
    if (!sink->IsOpen()) {
        error = sink->Error();
        return false;
    }
    Engine::Logger::AddSink(sink.get());
    _files.push_back(std::move(sink));
    return true;
}

} // namespace Quillmoor::AppCore
