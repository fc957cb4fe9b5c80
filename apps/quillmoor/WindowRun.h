// A run of the game that is not --headless. Built with the desktop backend, it opens the window
// (or the showcase scene); built without one, it runs headless and refuses the window flags.
#pragma once

#include <string>

#include "engine/core/DesktopOptions.h"

#include "game/app_core/LaunchOptions.h"

namespace Quillmoor::App {

class WindowRun {
public:
    /// Runs the game and returns the process exit code.
    static int Run(Engine::DesktopOptions desktop, Quillmoor::AppCore::LaunchOptions game);
    /// The help text of the window flags this build has.
    static std::string Usage();
};

} // namespace Quillmoor::App
