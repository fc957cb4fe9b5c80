#include "game/app_core/GameRunner.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/ConsoleLogSink.h"
#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Preferences.h"
#include "engine/host/Host.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/LevelSandbox.h"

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
    // first scene is built.
    Engine::Preferences::SetCurrent(Engine::Preferences::OpenPlayerStore(options.dataDir));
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
        report.frames = host.Run(_options.frames);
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
