// The screenshot tool: opens the game in a window (offscreen with SDL_VIDEODRIVER=offscreen), on
// a fresh data folder, walks it to one screen by tapping its buttons and saves that frame.
//   quillmoor-screens SCREEN --data-dir DIR --screenshot OUT.png [window options]
// SCREEN is menu, settings, gameplay, pause, win, loss, levels or quit (Esc on the menu). Exit 0 once the picture is
// saved.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/DesktopOptions.h"
#include "engine/core/SceneObject.h"

#include "framework/utilities/DontDestroyOnSceneLoad.h"

#include "game/app_core/GameRunner.h"
#include "game/app_core/LaunchOptions.h"

#include "backends/sdl_gl/DesktopApp.h"

#include "ScreenTour.h"

namespace {

/// Frames of 1/60 s the tour may take before the run gives up: 30 s of game time.
constexpr long FRAME_LIMIT = 1800;
constexpr float FRAME_TIME = 1.f / 60.f;

int Refuse(const std::string& error) {
    std::fprintf(stderr,
                 "quillmoor-screens: %s\n"
                 "Usage: quillmoor-screens menu|settings|gameplay|pause|win|loss|levels|quit --data-dir DIR "
                 "--screenshot OUT.png\n",
                 error.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto desktop = Engine::DesktopOptions::Extract(args, error);
    if (!desktop) {
        return Refuse(error);
    }
    if (args.empty() || !Quillmoor::Tools::ScreenTour::Knows(args.front())) {
        return Refuse("name a screen first");
    }
    const std::string screen = args.front();
    args.erase(args.begin());
    auto game = Quillmoor::AppCore::LaunchOptions::Parse(args, error);
    if (!game) {
        return Refuse(error);
    }
    if (desktop->screenshotPath.empty() || game->dataDir.empty()) {
        return Refuse("--screenshot and --data-dir are needed");
    }
    desktop->frames = FRAME_LIMIT;
    desktop->frameTime = FRAME_TIME;
    Backends::SdlGl::DesktopApp app(std::move(*desktop));
    return app.Run([&](Engine::Runtime& runtime) {
        Quillmoor::AppCore::GameRunner::Boot(runtime, *game);
        auto* tour = Engine::SceneObject::Create("ScreenTour");
        tour->AddComponent<Bramblekit::Utilities::DontDestroyOnSceneLoad>();
        tour->AddComponent<Quillmoor::Tools::ScreenTour>(screen);
    });
}
