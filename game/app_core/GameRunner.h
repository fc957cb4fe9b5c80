// Runs the game headless from its launch options: opens the player's preference store, loads the
// configuration assets, boots the start scene (with --autoplay, with the game playing itself),
// steps frames on the engine's host until the frame limit, a quit request, SIGINT or SIGTERM, runs
// the quit sequence, saves the store and writes the report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"

#include "game/app_core/LaunchOptions.h"
#include "game/app_core/RunReport.h"

namespace Quillmoor::AppCore {

class GameRunner {
public:
    explicit GameRunner(LaunchOptions options) : _options(std::move(options)) {}

    /// The process exit code: 0 on a normal end; 1, with one line on stderr, when the start-up
    /// input is refused (CheckInput), start-up did not finish, the report could not be written,
    /// or --autoplay did not play all its rounds.
    int Run();

    /// One line saying what of the start-up input is unusable: an asset folder without
    /// configuration, a named data folder that cannot be created, a level file that does not
    /// load. Nothing when all is well.
    static std::optional<std::string> CheckInput(const LaunchOptions& options);

    /// Store, assets and scenes of a new runtime, then the first scene: the start scene, or the
    /// level sandbox with --level or --level-file. Any frame loop (headless or a window) boots the game this way.
    static void Boot(Engine::Runtime& runtime, const LaunchOptions& options);
    /// --assets, else the installed assets, else the source tree's, else "assets" here.
    static std::filesystem::path AssetFolder(const LaunchOptions& options);

private:
    RunReport RunFrames();
    /// Turns the loaded development configuration's debug panel on (--debug).
    static void EnableDevPanel();
    /// Why --autoplay fell short of its rounds, read while the runtime still runs; none when it
    /// played them all or was not asked for.
    std::optional<std::string> AutoplayShortfall(const Engine::Runtime& runtime) const;

    LaunchOptions _options;
    std::optional<std::string> _autoplayShortfall;
};

} // namespace Quillmoor::AppCore
