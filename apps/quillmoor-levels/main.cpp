// The level tool: validates, solves and plays level files with the game's own loader and rules.
//   quillmoor-levels check [--time] [--max-states N] [--threads N] FILE...
//       "FILE ok" or the reason. Every level is solved: an unsolvable one, or a recorded par that
//       differs from the solver's, is an error (exit 1); a level the search gives up on is
//       undecided (exit 3 when nothing failed). --time adds each level's states and milliseconds
//       and a total line. --max-states bounds the search (default 8,000,000); --threads sets the
//       threads per search (default: up to four), which changes the time but not the result.
//   quillmoor-levels solve [--json] [--max-states N] [--threads N] FILE...
//       "FILE par=N x,y,direction,cube ...", "FILE unsolvable", "FILE gave-up states=N" or
//       "FILE too-large"; with --json each move is [x, y, direction, cube index] (cubes may share
//       a cell); exit 3 when any level is undecided
//   quillmoor-levels play [--frame-time SECONDS] FILE...
//       plays the solver's moves in the headless game through pointer input, in frames of SECONDS
//       (default 1/60, at most the engine's longest frame): "FILE won frames=N" or
//       "FILE not-won: reason"
// Options may stand before or after the files, as "--opt value" or "--opt=value"; --help prints
// every command's options on standard output.
//   quillmoor-levels generate --seed S --par N [--size WxH]
//       prints a level file whose par is exactly N (GenerateCommand.h)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

#include "game/app_core/AssetLocation.h"
#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelSolver.h"

#include "apps/quillmoor-levels/CommandOptions.h"
#include "apps/quillmoor-levels/GenerateCommand.h"
#include "apps/quillmoor-levels/LevelPlayer.h"

namespace {

using Quillmoor::DataContainers::LevelFile;
using Quillmoor::Tools::CommandOptions;
using Quillmoor::Tools::OptionRule;
using Quillmoor::Utilities::LevelSolver;
using Quillmoor::Utilities::SolverOptions;
using Quillmoor::Utilities::SolverOutcome;
using Quillmoor::Utilities::SolverResult;

/// Exit code when no level failed but the search could not decide one.
constexpr int UNDECIDED = 3;

const char* DirectionName(Bramblekit::Utilities::Int2 d) {
    using Bramblekit::Utilities::Int2;
    return d == Int2::up ? "up" : d == Int2::down ? "down" : d == Int2::left ? "left" : "right";
}

/// What a command was given, read and checked.
struct Flags {
    bool time = false;
    bool json = false;
    float frameTime = Quillmoor::Tools::LevelPlayer::FRAME_TIME;
    SolverOptions solver;
    std::vector<std::string> files;
};

/// The frame length `text` gives in seconds, when it is a number above 0 and no longer than the
/// engine's longest frame (a longer one would be cut to that length).
std::optional<float> ParseFrameTime(const std::string& text) {
    try {
        size_t used = 0;
        const float seconds = std::stof(text, &used);
        if (used == text.size() && std::isfinite(seconds) && seconds > 0.f &&
            seconds <= Engine::Time::MAXIMUM_DELTA_TIME) {
            return seconds;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// A whole number from 1 to 2^32, when `text` is one.
std::optional<unsigned long long> ParseCount(const std::string& text) {
    char* end = nullptr;
    const unsigned long long number = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || text[0] == '-' || *end != '\0' || number == 0 || number > (1ull << 32)) {
        return std::nullopt;
    }
    return number;
}

/// Turns the parsed options into flags; false with one line in `error` on a bad value.
bool ReadFlags(const CommandOptions& options, Flags& flags, std::string& error) {
    flags.time = options.Has("--time");
    flags.json = options.Has("--json");
    if (const auto text = options.Value("--frame-time")) {
        const auto seconds = ParseFrameTime(*text);
        if (!seconds) {
            error = "--frame-time wants seconds above 0 and at most " +
                    std::to_string(double(Engine::Time::MAXIMUM_DELTA_TIME)) + ", not '" + *text + "'";
            return false;
        }
        flags.frameTime = *seconds;
    }
    for (const char* name : {"--max-states", "--threads"}) {
        const auto text = options.Value(name);
        if (!text) {
            continue;
        }
        const auto number = ParseCount(*text);
        if (!number) {
            error = std::string(name) + " wants a whole number from 1, not '" + *text + "'";
            return false;
        }
        if (std::string(name) == "--threads") {
            flags.solver.threads = int(std::min(*number, 64ull));
        } else {
            flags.solver.maxStates = size_t(*number);
        }
    }
    flags.files = options.Files();
    return true;
}

/// What `check` says about a searched level: empty when it passes.
std::string CheckVerdict(const std::string& file, const Quillmoor::DataContainers::LevelDescription& level,
                         const SolverResult& result, const SolverOptions& options) {
    switch (result.outcome) {
    case SolverOutcome::Solved:
        if (level.par && *level.par != result.solution.Par()) {
            return file + ": par " + std::to_string(*level.par) + " recorded, the solver finds " +
                   std::to_string(result.solution.Par());
        }
        return {};
    case SolverOutcome::Unsolvable:
        return file + ": unsolvable, no sequence of rolls reaches the last waypoint";
    case SolverOutcome::GaveUp:
        return file + ": undecided, the search gave up after " + std::to_string(result.states) + " states (limit " +
               std::to_string(options.maxStates) + ")";
    case SolverOutcome::TooLarge:
        break;
    }
    return file + ": undecided, too many cubes and waypoints for the solver's state";
}

int Check(const Flags& flags) {
    using Clock = std::chrono::steady_clock;
    int failures = 0;
    int undecided = 0;
    size_t totalStates = 0;
    double totalMs = 0;
    for (const std::string& file : flags.files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        std::string timing;
        if (level) {
            const auto started = Clock::now();
            const SolverResult result = LevelSolver::Search(*level, flags.solver);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            totalStates += result.states;
            totalMs += ms;
            char line[64];
            std::snprintf(line, sizeof line, " states=%zu ms=%.1f", result.states, ms);
            timing = line;
            error = CheckVerdict(file, *level, result, flags.solver);
            const bool open = result.outcome == SolverOutcome::GaveUp || result.outcome == SolverOutcome::TooLarge;
            undecided += open ? 1 : 0;
            failures += !error.empty() && !open ? 1 : 0;
        } else {
            ++failures;
        }
        const std::string line = error.empty() ? file + " ok" : error;
        std::printf("%s%s\n", line.c_str(), flags.time ? timing.c_str() : "");
    }
    if (flags.time) {
        std::printf("total levels=%zu states=%zu ms=%.1f\n", flags.files.size(), totalStates, totalMs);
    }
    return failures > 0 ? 1 : undecided > 0 ? UNDECIDED : 0;
}

/// The loader's `error` for `file` without the file name it begins with.
std::string Reason(const std::string& file, const std::string& error) {
    const std::string prefix = file + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

int Play(const Flags& flags) {
    int failures = 0;
    const std::string assets = Quillmoor::AppCore::AssetLocation::Find().string();
    for (const std::string& file : flags.files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        auto solution = level ? LevelSolver::Solve(*level) : std::nullopt;
        if (!level) {
            std::printf("%s not-won: %s\n", file.c_str(), Reason(file, error).c_str());
            ++failures;
            continue;
        }
        if (!solution) {
            std::printf("%s not-won: the solver finds no way to win it\n", file.c_str());
            ++failures;
            continue;
        }
        const auto result = Quillmoor::Tools::LevelPlayer::Play(assets, *level, solution->moves, flags.frameTime);
        if (result.won) {
            std::printf("%s won frames=%ld\n", file.c_str(), result.frames);
        } else {
            std::printf("%s not-won: the moves were played and the level did not end\n", file.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

/// The solution's moves as " x,y,direction,cube" each, in order.
std::string MovesText(const SolverResult& result) {
    std::string text;
    for (const auto& move : result.solution.moves) {
        char entry[64];
        std::snprintf(entry, sizeof entry, " %d,%d,%s,%d", move.cell.x, move.cell.y, DirectionName(move.direction),
                      move.cube);
        text += entry;
    }
    return text;
}

const char* OutcomeName(SolverOutcome outcome) {
    switch (outcome) {
    case SolverOutcome::Solved:
        return "solved";
    case SolverOutcome::Unsolvable:
        return "unsolvable";
    case SolverOutcome::GaveUp:
        return "gave-up";
    case SolverOutcome::TooLarge:
        break;
    }
    return "too-large";
}

int Solve(const Flags& flags) {
    int failures = 0;
    int undecided = 0;
    nlohmann::json report = nlohmann::json::array();
    for (const std::string& file : flags.files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        if (!level) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        const SolverResult result = LevelSolver::Search(*level, flags.solver);
        const bool solved = result.outcome == SolverOutcome::Solved;
        undecided += result.outcome == SolverOutcome::GaveUp || result.outcome == SolverOutcome::TooLarge ? 1 : 0;
        if (flags.json) {
            nlohmann::json moves = nlohmann::json::array();
            for (const auto& move : result.solution.moves) {
                moves.push_back({move.cell.x, move.cell.y, DirectionName(move.direction), move.cube});
            }
            report.push_back({{"file", file},
                              {"result", OutcomeName(result.outcome)},
                              {"solvable", solved},
                              {"par", solved ? nlohmann::json(result.solution.Par()) : nlohmann::json(nullptr)},
                              {"states", result.states},
                              {"moves", moves}});
        } else if (solved) {
            std::printf("%s par=%d%s\n", file.c_str(), result.solution.Par(), MovesText(result).c_str());
        } else if (result.outcome == SolverOutcome::GaveUp) {
            std::printf("%s gave-up states=%zu\n", file.c_str(), result.states);
        } else {
            std::printf("%s %s\n", file.c_str(), OutcomeName(result.outcome));
        }
    }
    if (flags.json) {
        std::printf("%s\n", report.dump().c_str());
    }
    return failures > 0 ? 1 : undecided > 0 ? UNDECIDED : 0;
}

/// A sub-command: its name, what it takes, its options and what it does with them. A new
/// command is one more row in Commands().
struct Command {
    const char* name;
    /// The arguments besides the options, for the usage line; empty: none are taken.
    const char* files;
    const char* summary;
    std::vector<OptionRule> options;
    int (*run)(const Flags&);
};

const OptionRule MAX_STATES{"--max-states", "N", "stop a search after N states (default 8000000)"};
const OptionRule THREADS{"--threads", "N", "threads per search (default: up to four); the result is the same"};
const OptionRule HELP{"--help", "", "show this help on standard output and exit"};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"check",
         "FILE...",
         "solve each level: \"FILE ok\" or the reason (exit 1 on a fault, 3 when undecided)",
         {{"--time", "", "add each level's states and milliseconds, and a total line"}, MAX_STATES, THREADS, HELP},
         Check},
        {"solve",
         "FILE...",
         "print each level's par and moves (x,y,direction,cube), or why it has none",
         {{"--json", "", "one JSON array with every level's result and moves"}, MAX_STATES, THREADS, HELP},
         Solve},
        {"play",
         "FILE...",
         "win each level in the headless game with the solver's moves: \"FILE won frames=N\" or why not",
         {{"--frame-time", "SECONDS", "length of each frame (default 1/60, at most the engine's longest frame)"}, HELP},
         Play},
    };
    return commands;
}

std::string UsageText() {
    std::string text = "Usage: quillmoor-levels COMMAND [options] [FILE...]\n"
                       "Options may come before or after the files, as --opt VALUE or --opt=VALUE.\n";
    for (const Command& command : Commands()) {
        text += "\n  " + std::string(command.name) + " [options] " + command.files + "\n      " + command.summary +
                "\n" + CommandOptions(command.options).Help();
    }
    text += "\n  generate --seed S --par N [--size WxH]\n      print a level file whose solver par is exactly N, the "
            "same for the same seed and options\n";
    return text;
}

int Refuse(const std::string& error) {
    std::fprintf(stderr, "quillmoor-levels: %s (see quillmoor-levels --help)\n", error.c_str());
    return 2;
}

/// Reads the command's arguments and runs it; 0 after printing the help when --help is given.
int RunCommand(const Command& command, const std::vector<std::string>& args) {
    CommandOptions options(command.options);
    std::string error;
    if (!options.Parse(args, error)) {
        return Refuse(error);
    }
    if (options.Has(HELP.name)) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    Flags flags;
    if (!ReadFlags(options, flags, error)) {
        return Refuse(error);
    }
    if (*command.files != '\0' && flags.files.empty()) {
        return Refuse(std::string("no level files given to ") + command.name);
    }
    if (*command.files == '\0' && !flags.files.empty()) {
        return Refuse(std::string(command.name) + " takes no files, not '" + flags.files.front() + "'");
    }
    return command.run(flags);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Refuse("no command given");
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    for (const Command& command : Commands()) {
        if (args[0] == command.name) {
            return RunCommand(command, {args.begin() + 1, args.end()});
        }
    }
    // The generator reads its own options: it takes no level files and prints one.
    if (args[0] == "generate") {
        return Quillmoor::Tools::GenerateCommand::Run({args.begin() + 1, args.end()});
    }
    return Refuse("unknown command '" + args[0] + "'");
}
