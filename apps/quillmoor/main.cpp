// The game's executable: reads the command line and runs the game, in a window through the
// desktop backend, or without one (--headless) through the game's own frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/data/Preferences.h"

#include "game/app_core/GameRunner.h"
#include "game/app_core/LaunchOptions.h"
#include "game/app_core/RunReport.h"
#include "game/ui/UiShowcase.h"

#include "backends/sdl_gl/DesktopApp.h"
#include "backends/sdl_gl/DesktopOptions.h"
#include "backends/sdl_gl/ShowcaseScene.h"

namespace {

int Refuse(const std::string& error) {
    std::fprintf(stderr, "quillmoor: %s (see quillmoor --help)\n", error.c_str());
    return 2;
}

void BootShowcase(Engine::Runtime&) {
    Backends::SdlGl::ShowcaseScene::Build();
}

void BootUiShowcase(Engine::Runtime&) {
    Backends::SdlGl::ShowcaseScene::Build();
    Quillmoor::UI::UiShowcase::Build();
}

/// The game in a window, with the same boot as a headless run, the store saved at exit and the
/// report (with --stats, its frame figures too) written when asked for.
int RunWindowed(Backends::SdlGl::DesktopOptions desktop, const Quillmoor::AppCore::LaunchOptions& game) {
    using Quillmoor::AppCore::RunReport;
    Engine::LogCounter counter;
    Engine::Logger::AddSink(&counter);
    RunReport report;
    const bool stats = desktop.stats;
    Backends::SdlGl::DesktopApp app(std::move(desktop));
    const int code = app.Run([&game](Engine::Runtime& runtime) { Quillmoor::AppCore::GameRunner::Boot(runtime, game); },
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
        return code == 0 ? 1 : code;
    }
    return code;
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
    if (desktop->uiShowcase) {
        return Backends::SdlGl::DesktopApp(std::move(*desktop)).Run(BootUiShowcase);
    }
    if (desktop->showcase) {
        return Backends::SdlGl::DesktopApp(std::move(*desktop)).Run(BootShowcase);
    }
    return RunWindowed(std::move(*desktop), *options);
}
