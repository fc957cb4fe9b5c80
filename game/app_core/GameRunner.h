// Runs the game headless from its launch options: boots the start scene, steps frames until the
// frame limit or a quit request, runs the quit sequence and writes the report.
#pragma once

#include "game/app_core/LaunchOptions.h"
#include "game/app_core/RunReport.h"

namespace Quillmoor::AppCore {

class GameRunner {
public:
    explicit GameRunner(LaunchOptions options) : _options(std::move(options)) {}

    /// The process exit code: 0 on a normal end, 1 when the report could not be written.
    int Run();

private:
    RunReport RunFrames();

    LaunchOptions _options;
};

} // namespace Quillmoor::AppCore
