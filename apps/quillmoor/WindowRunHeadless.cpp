/*
 * Stands in for the window run in a build without a desktop backend: window options are refused
 * with exit code 2, and otherwise the game goes to the headless runner, whose result is returned.
 */
#include <cstdio>
#include <utility>

#include "game/app_core/GameRunner.h"

#include "apps/quillmoor/WindowRun.h"

namespace Quillmoor::App {

int WindowRun::Run(Engine::DesktopOptions desktop, Quillmoor::AppCore::LaunchOptions game) {
    // With several window options given, the message names just the first.
    if (!desktop.given.empty()) {
        std::fprintf(stderr,
                     "quillmoor: %s needs a window, and this build has none (QUILLMOOR_BACKEND=OFF); "
                     "leave the window options out\n",
                     desktop.given.front().c_str());
        return 2;
    }
    return Quillmoor::AppCore::GameRunner(std::move(game)).Run();
}

std::string WindowRun::Usage() {
    return "This build has no window (QUILLMOOR_BACKEND=OFF): every run is headless and the window\n"
           "options (--fullscreen, --windowed, --size, --screenshot, --stats, --showcase) are refused.\n";
}

} // namespace Quillmoor::App
