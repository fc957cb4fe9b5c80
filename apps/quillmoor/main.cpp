// The game's executable: reads the command line and runs the game, in a window through the
// desktop backend when the build has one, or without one (--headless) through the game's own
// frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/DesktopOptions.h"

#include "game/app_core/GameRunner.h"
#include "game/app_core/LaunchOptions.h"

#include "apps/quillmoor/WindowRun.h"

namespace {

int Refuse(const std::string& error) {
    std::fprintf(stderr, "quillmoor: %s (see quillmoor --help)\n", error.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using Engine::DesktopOptions;
    using Quillmoor::App::WindowRun;
    using Quillmoor::AppCore::LaunchOptions;
    std::string error;
    std::vector<std::string> args = LaunchOptions::SplitAssignments({argv + 1, argv + argc});
    // The window's flags come out first; the game parses what is left.
    auto desktop = DesktopOptions::Extract(args, error);
    if (!desktop) {
        return Refuse(error);
    }
    auto options = LaunchOptions::Parse(args, error);
    if (!options) {
        return Refuse(error);
    }
    if (options->help) {
        std::fputs(LaunchOptions::Usage().c_str(), stdout);
        std::fputs(WindowRun::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quillmoor %s\n", QUILLMOOR_VERSION);
        return 0;
    }
    if (options->headless) {
        return Quillmoor::AppCore::GameRunner(std::move(*options)).Run();
    }
    return WindowRun::Run(std::move(*desktop), std::move(*options));
}
