#include "game/app_core/GameRunner.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataDirectory.h"
#include "engine/data/Preferences.h"
#include "engine/host/Host.h"
#include "engine/services/AnalyticsLog.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/LevelSandbox.h"
#include "game/app_core/StartUpCheck.h"
#include "game/utilities/StartUpFailure.h"

namespace Quillmoor::AppCore {

std::filesystem::path GameRunner::AssetFolder(const LaunchOptions& options) {
    if (!options.assetsDir.empty()) {
        return options.assetsDir;
    }
    std::error_code error;
    if (std::filesystem::is_directory(QUILLMOOR_SOURCE_ASSETS, error)) {
        return QUILLMOOR_SOURCE_ASSETS;
    }
    return Engine::AssetDatabase::DEFAULT_FOLDER;
}

void GameRunner::Boot(Engine::Runtime& runtime, const LaunchOptions& options) {
    // The runtime has just reset the current store and asset database; fill them before the
    // first scene is built. The level sandbox keeps its progress in memory: it never opens the
    // player's store, so it can neither move nor write it.
    if (!options.level) {
        Engine::Preferences::SetCurrent(Engine::Preferences::OpenPlayerStore(options.dataDir));
        // A tester reads what the run reported beside the saved game.
        if (std::optional<std::filesystem::path> folder = Engine::DataDirectory::Resolve(options.dataDir)) {
            Engine::AnalyticsLog::InstallIn(*folder);
        }
    }
    ConfigAssets::Load(AssetFolder(options));
    GameScenes::Register(runtime.Scenes());
    if (options.level) {
        LevelSandbox::Register(runtime.Scenes(), *options.level);
        runtime.Scenes().LoadScene(LevelSandbox::SCENE);
    } else {
        runtime.Scenes().LoadScene(GameScenes::START_SCENE);
    }
}

int GameRunner::Run() {
    if (const std::optional<std::string> missing = StartUpCheck::MissingAssets(AssetFolder(_options))) {
        std::fprintf(stderr, "quillmoor: %s\n", missing->c_str());
        return 1;
    }
    Engine::ConsoleLogSink console;
    Engine::Logger::AddSink(&console);
    // A release build may switch the logger off at start-up; the process gets it back as it was.
    const bool loggerWasEnabled = Engine::Logger::IsEnabled();
    RunReport report = RunFrames();
    Engine::Logger::SetEnabled(loggerWasEnabled);
    Engine::Logger::RemoveSink(&console);
    if (!_options.reportPath.empty()) {
        std::string error;
        if (!report.Write(_options.reportPath, error)) {
            std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
            return 1;
        }
    }
    // The sandbox has no start sequence; a game run that never finished its start-up failed.
    const std::optional<std::string> verdict =
        _options.level ? std::nullopt : StartUpCheck::Verdict(report.appInitialized, report.frames);
    if (verdict) {
        std::fprintf(stderr, "quillmoor: %s\n", verdict->c_str());
        return 1;
    }
    return 0;
}

RunReport GameRunner::RunFrames() {
    Engine::LogCounter counter;
    Engine::Logger::AddSink(&counter);

    RunReport report;
    {
        Engine::Host host(_options.frameTime);
        host.CatchQuitSignals();
        Boot(host.Runtime(), _options);
        Engine::FrameHooks hooks;
        // A start-up that has failed will never finish: the run ends at once with its reason.
        hooks.afterStep = [] {
            if (Utilities::StartUpFailure::Reason()) {
                Engine::Application::Quit();
            }
        };
        report.frames = host.Run(_options.frames, hooks);
        report.CollectGameState();
        host.Quit();
        // Settings and counters are written to memory as they change; quitting makes them last.
        Engine::Preferences::Current().Save();
    }
    Engine::Logger::RemoveSink(&counter);
    report.errors = counter.Count(Engine::LogLevel::Error);
    report.warnings = counter.Count(Engine::LogLevel::Warning);
    return report;
}

} // namespace Quillmoor::AppCore
