// The game executable's command line: what to run, for how long, where player data, the assets
// and the log live, and where to write the end-of-run report.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillmoor::AppCore {

struct LaunchOptions {
    bool help = false;
    bool version = false;
    /// No window: the engine runs its frames without a display.
    bool headless = false;
    /// Quit after this many frames; unset runs until the game quits.
    std::optional<long> frames;
    /// Fixed seconds per frame for headless runs; unset measures real frame times.
    std::optional<float> frameTime;
    /// Folder of the player's data; empty: the usual data folder (DataDirectory).
    std::string dataDir;
    /// Folder of the game's assets; empty: the source tree's assets, else "assets" here.
    std::string assetsDir;
    std::string reportPath;
    /// Play level N (1-based) in the sandbox instead of booting the menus; unset boots the game.
    std::optional<int> level;
    /// Play this level file in the sandbox instead; empty: none.
    std::string levelFile;
    /// A file that gets the run's log lines too; empty: none.
    std::string logPath;
    /// Logging stays on after start-up, where a release build switches it off.
    bool verbose = false;

    /// With the sandbox: show the hint for the level's first roll once it is loaded.
    bool hint = false;

    /// Acts as if the development configuration enabled the debug panel, for this run only.
    bool debug = false;
    /// Plays this many rounds by pointer input, then quits once the menu is back; unset: a
    /// person plays.
    std::optional<int> autoplay;

    /// Most rounds --autoplay takes.
    static constexpr long MAX_AUTOPLAY_ROUNDS = 1'000'000;

    /// --level or --level-file: the sandbox plays, and the player's store stays closed.
    bool InSandbox() const { return level || !levelFile.empty(); }

    /// Parses the arguments after the program name. On a bad argument returns nothing and puts
    /// one line saying what is wrong into `error`.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    /// `args` with every "--opt=value" made into "--opt" "value", for any option parser.
    static std::vector<std::string> SplitAssignments(const std::vector<std::string>& args);
    static std::string Usage();
};

} // namespace Quillmoor::AppCore
