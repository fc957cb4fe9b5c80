#include "game/app_core/GameRunner.h"

#include <cstdio>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Preferences.h"
#include "engine/host/Host.h"

#include "framework/utilities/DontDestroyOnSceneLoad.h"

#include "game/app_core/AssetLocation.h"
#include "game/app_core/AutoPlayer.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/LevelSandbox.h"
#include "game/app_core/RunLog.h"
#include "game/app_core/StartUpCheck.h"
#include "game/configs/DevConfig.h"
#include "game/data_containers/LevelFile.h"
#include "game/utilities/StartUpFailure.h"

namespace Quillmoor::AppCore {

std::filesystem::path GameRunner::AssetFolder(const LaunchOptions& options) {
    return AssetLocation::Find(options.assetsDir);
}

void GameRunner::Boot(Engine::Runtime& runtime, const LaunchOptions& options) {
    // The runtime has just reset the current store and asset database; fill them before the
    // first scene is built. The level sandbox keeps its progress in memory: it never opens the
    // player's store, so it can neither move nor write it.
    if (!options.InSandbox()) {
        Engine::Preferences::SetCurrent(Engine::Preferences::OpenPlayerStore(options.dataDir));
    }
    ConfigAssets::Load(AssetFolder(options));
    if (options.debug) {
        EnableDevPanel();
    }
    GameScenes::Register(runtime.Scenes());
    if (options.autoplay) {
        // The player outlives the start scene: it waits for the menu the main scene brings.
        Engine::SceneObject* player = Engine::SceneObject::Create("AutoPlayer");
        player->AddComponent<Bramblekit::Utilities::DontDestroyOnSceneLoad>();
        player->AddComponent<AutoPlayer>(*options.autoplay);
    }
    if (!options.InSandbox()) {
        runtime.Scenes().LoadScene(GameScenes::START_SCENE);
        return;
    }
    std::optional<DataContainers::LevelDescription> file;
    if (!options.levelFile.empty()) {
        std::string error;
        file = DataContainers::LevelFile::Load(options.levelFile, error);
        if (!file) {
            Engine::Logger::Error(error);
        }
    }
    LevelSandbox::Register(runtime.Scenes(), options.level.value_or(1), std::move(file), options.hint);
    runtime.Scenes().LoadScene(LevelSandbox::SCENE);
}

std::optional<std::string> GameRunner::CheckInput(const LaunchOptions& options) {
    if (auto missing = StartUpCheck::MissingAssets(AssetFolder(options))) {
        return missing;
    }
    if (auto unusable = StartUpCheck::UnusableDataFolder(options.dataDir)) {
        return unusable;
    }
    return options.levelFile.empty() ? std::nullopt : StartUpCheck::UnreadableLevel(options.levelFile);
}

void GameRunner::EnableDevPanel() {
    // Only the loaded copy changes; the authored file stays as it is.
    if (auto* dev = Engine::AssetDatabase::Current().FindFirst<Configs::DevConfig>()) {
        dev->EnableDevPanel = true;
    }
}

std::optional<std::string> GameRunner::AutoplayShortfall(const Engine::Runtime& runtime) const {
    if (!_options.autoplay) {
        return std::nullopt;
    }
    const AutoPlayer* player = runtime.FindObjectOfType<AutoPlayer>();
    if (player && player->IsDone()) {
        return std::nullopt;
    }
    if (player && player->Failure()) {
        return "autoplay stopped in round " + std::to_string(player->RoundsPlayed() + 1) + ": " + *player->Failure();
    }
    return "autoplay ended after " + std::to_string(player ? player->RoundsPlayed() : 0) + " of " +
           std::to_string(*_options.autoplay) + " rounds";
}

int GameRunner::Run() {
    if (const std::optional<std::string> problem = CheckInput(_options)) {
        std::fprintf(stderr, "quillmoor: %s\n", problem->c_str());
        return 1;
    }
    const RunLog log(_options);
    if (log.Problem()) {
        std::fprintf(stderr, "quillmoor: %s\n", log.Problem()->c_str());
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
        _options.InSandbox() ? std::nullopt : StartUpCheck::Verdict(report.appInitialized, report.frames);
    if (verdict) {
        std::fprintf(stderr, "quillmoor: %s\n", verdict->c_str());
        return 1;
    }
    if (_autoplayShortfall) {
        std::fprintf(stderr, "quillmoor: %s\n", _autoplayShortfall->c_str());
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
        // The game's signals outlive a host; the count stops with this run.
        Engine::Disposable rounds = report.CountRounds();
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
        _autoplayShortfall = AutoplayShortfall(host.Runtime());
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
