/*
 * Opens a desktop window for the game or for one of three showcases and turns the outcome into an
 * exit code. Run copies the frame settings into the window's options, validates them and picks one
 * path: a showcase, whose app code is returned directly, or RunGame. RunGame checks the input and
 * the log before it constructs the app, boots the game inside the app's run, then saves the
 * preferences and writes the report if a path was given. Refused window options give 2, a failed
 * input check or log gives 1.
 */
#include "apps/quillmoor/WindowRun.h"

#include <cstdio>
#include <utility>

#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/data/Preferences.h"

#include "game/app_core/AssetLocation.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameRunner.h"
#include "game/app_core/RunLog.h"
#include "game/app_core/RunReport.h"
#include "game/ui/GestureShowcase.h"
#include "game/ui/UiShowcase.h"

#include "backends/sdl_gl/DesktopApp.h"

#include "apps/showcase/ShowcaseScene.h"

namespace Quillmoor::App {

namespace {

using Quillmoor::AppCore::AssetLocation;
using Quillmoor::AppCore::GameRunner;
using Quillmoor::AppCore::LaunchOptions;
using Quillmoor::AppCore::RunReport;

void BootShowcase(Engine::Runtime&) {
    Showcase::ShowcaseScene::Build();
}

void BootUiShowcase(Engine::Runtime&) {
    Showcase::ShowcaseScene::Build();
    Quillmoor::UI::UiShowcase::Build();
}

/// The hints ease with the game's curves: the configuration is loaded as the game loads it.
void BootGestureShowcase(const LaunchOptions& game) {
    Quillmoor::AppCore::ConfigAssets::Load(Quillmoor::AppCore::GameRunner::AssetFolder(game));
    Quillmoor::UI::GestureShowcase::Build();
}

/// The game in a window, with the same boot as a headless run, the store saved at exit and the
/// report (with --stats, its frame figures too) written when asked for.
int RunGame(Engine::DesktopOptions desktop, const LaunchOptions& game) {
    if (const auto problem = GameRunner::CheckInput(game)) {
        std::fprintf(stderr, "quillmoor: %s\n", problem->c_str());
        return 1;
    }
    const Quillmoor::AppCore::RunLog log(game);
    if (log.Problem()) {
        std::fprintf(stderr, "quillmoor: %s\n", log.Problem()->c_str());
        return 1;
    }
    Engine::LogCounter counter;
    // The logger gets the address of a local, so the sink has to come off before this function
    // returns. Adding it ahead of the app lets messages from the boot count towards the report
    // too.
    Engine::Logger::AddSink(&counter);
    RunReport report;
    Engine::Disposable rounds = report.CountRounds();
    // Read now, because the next line moves desktop away.
    const bool stats = desktop.stats;
    Backends::SdlGl::DesktopApp app(std::move(desktop));
    const int code = app.Run([&game](Engine::Runtime& runtime) { GameRunner::Boot(runtime, game); },
                             [&report](Engine::Runtime&, long frames) {
                                 report.frames = frames;
                                 report.CollectGameState();
                             });
    Engine::Logger::RemoveSink(&counter);
    // Settings and progress are held in memory as they change; the end of the run makes them last.
    Engine::Preferences::Current().Save();
    if (game.reportPath.empty()) {
        return code;
    }
    report.errors = counter.Count(Engine::LogLevel::Error);
    report.warnings = counter.Count(Engine::LogLevel::Warning);
    if (stats) {
        const auto total = app.Stats().Total();
        report.stats = RunReport::FrameFigures{total.framesPerSecond, total.logicMs, total.renderMs};
    }
    std::string error;
    if (!report.Write(game.reportPath, error)) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        // A failed report turns success into 1 but never hides an earlier failure: 0 becomes 1,
        // while 3 stays 3.
        return code == 0 ? 1 : code;
    }
    return code;
}

} // namespace

int WindowRun::Run(Engine::DesktopOptions desktop, LaunchOptions game) {
    // These two come from the game's options and must be in place before Validate, which judges
    // the combined set.
    desktop.frames = game.frames;
    desktop.frameTime = game.frameTime;
    std::string error;
    if (!desktop.Validate(error)) {
        std::fprintf(stderr, "quillmoor: %s (see quillmoor --help)\n", error.c_str());
        return 2;
    }
    desktop.iconPath = (AssetLocation::Find(game.assetsDir) / AssetLocation::ICON).string();
    // The first matching flag wins: gesture, then UI, then the plain showcase. None of them
    // reaches RunGame, so they skip its input check, run log, preference save and report.
    if (desktop.gestureShowcase) {
        return Backends::SdlGl::DesktopApp(std::move(desktop)).Run([&game](Engine::Runtime&) {
            BootGestureShowcase(game);
        });
    }
    if (desktop.uiShowcase) {
        return Backends::SdlGl::DesktopApp(std::move(desktop)).Run(BootUiShowcase);
    }
    if (desktop.showcase) {
        return Backends::SdlGl::DesktopApp(std::move(desktop)).Run(BootShowcase);
    }
    return RunGame(std::move(desktop), game);
}

std::string WindowRun::Usage() {
    return Engine::DesktopOptions::Usage();
}

} // namespace Quillmoor::App
