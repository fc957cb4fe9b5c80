// The game's executable: reads the command line and runs the game, in a window through the
// desktop backend, or without one (--headless) through the game's own frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "backends/sdl_gl/DesktopApp.h"
#include "backends/sdl_gl/DesktopOptions.h"
#include "backends/sdl_gl/ShowcaseScene.h"
#include "game/app_core/GameRunner.h"
#include "engine/data/Preferences.h"
#include "game/app_core/LaunchOptions.h"

namespace {

int Refuse(const std::string& error) {
    std::fprintf(stderr, "quillmoor: %s (see quillmoor --help)\n", error.c_str());
    return 2;
}

void BootShowcase(Engine::Runtime&) {
    Backends::SdlGl::ShowcaseScene::Build();
}

} // namespace

int main(int argc, char** argv) {
    using Backends::SdlGl::DesktopOptions;
    using Quillmoor::AppCore::LaunchOptions;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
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
        std::fputs(DesktopOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quillmoor %s\n", QUILLMOOR_VERSION);
        return 0;
    }
    if (options->headless) {
        return Quillmoor::AppCore::GameRunner(std::move(*options)).Run();
    }
    desktop->frames = options->frames;
    desktop->frameTime = options->frameTime;
    if (!desktop->Validate(error)) {
        return Refuse(error);
    }
    if (desktop->showcase) {
        return Backends::SdlGl::DesktopApp(std::move(*desktop)).Run(BootShowcase);
    }
    const LaunchOptions game = *options;
    const int code = Backends::SdlGl::DesktopApp(std::move(*desktop)).Run(
        [&game](Engine::Runtime& runtime) { Quillmoor::AppCore::GameRunner::Boot(runtime, game); });
    // Settings and progress are held in memory as they change; the end of the run makes them last.
    Engine::Preferences::Current().Save();
    return code;
}
