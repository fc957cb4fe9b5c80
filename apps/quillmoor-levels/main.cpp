// The level tool: validates and solves level files with the game's own loader and rules.
//   quillmoor-levels check [--time] [--max-states N] [--threads N] FILE...
//       "FILE ok" or the reason. Every level is solved: an unsolvable one, or a recorded par that
//       differs from the solver's, is an error (exit 1); a level the search gives up on is
//       undecided (exit 3 when nothing failed). --time adds each level's states and milliseconds
//       and a total line. --max-states bounds the search (default 8,000,000); --threads sets the
//       threads per search (default: up to four), which changes the time but not the result.
//   quillmoor-levels solve [--json] [--max-states N] [--threads N] FILE...
//       "FILE par=N", "FILE unsolvable", "FILE gave-up states=N" or "FILE too-large"; with --json
//       each move is [x, y, direction, cube index] (cubes may share a cell); exit 3 when
//       any level is undecided
//   quillmoor-levels play [--frame-time SECONDS] FILE...
//       plays the solver's moves in the headless game through pointer input, in frames of SECONDS
//       (default 1/60, at most the engine's longest frame): "FILE won frames=N" or "FILE not-won"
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

#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelSolver.h"

#include "GenerateCommand.h"
#include "LevelPlayer.h"

namespace {

using Quillmoor::DataContainers::LevelFile;
using Quillmoor::Utilities::LevelSolver;
using Quillmoor::Utilities::SolverOptions;
using Quillmoor::Utilities::SolverOutcome;
using Quillmoor::Utilities::SolverResult;

/// Exit code when no level failed but the search could not decide one.
constexpr int UNDECIDED = 3;

int Usage() {
    std::fputs("Usage: quillmoor-levels check [--time] [--max-states N] [--threads N] FILE...\n"
               "       quillmoor-levels solve [--json] [--max-states N] [--threads N] FILE...\n"
               "       quillmoor-levels play [--frame-time SECONDS] FILE...\n"
               "       quillmoor-levels generate --seed S --par N [--size WxH]\n",
               stderr);
    return 2;
}

const char* DirectionName(Bramblekit::Utilities::Int2 d) {
    using Bramblekit::Utilities::Int2;
    return d == Int2::up ? "up" : d == Int2::down ? "down" : d == Int2::left ? "left" : "right";
}

/// The flags a command takes, read from the front of its arguments.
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

/// Reads the leading flags named in `allowed`; false on an unknown flag or a bad number.
bool ReadFlags(const std::vector<std::string>& args, const std::vector<std::string>& allowed, Flags& flags) {
    size_t i = 0;
    for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
        const std::string& flag = args[i];
        if (std::find(allowed.begin(), allowed.end(), flag) == allowed.end()) {
            return false;
        }
        if (flag == "--frame-time") {
            const auto seconds = ParseFrameTime(i + 1 < args.size() ? args[++i] : "");
            if (!seconds) {
                std::fprintf(stderr, "--frame-time wants seconds above 0 and at most %g\n",
                             double(Engine::Time::MAXIMUM_DELTA_TIME));
                return false;
            }
            flags.frameTime = *seconds;
        } else if (flag == "--max-states" || flag == "--threads") {
            char* end = nullptr;
            const char* text = i + 1 < args.size() ? args[++i].c_str() : "";
            const unsigned long long number = std::strtoull(text, &end, 10);
            if (*text == '\0' || *end != '\0' || number == 0 || number > (1ull << 32)) {
                return false;
            }
            if (flag == "--threads") {
                flags.solver.threads = int(std::min(number, 64ull));
            } else {
                flags.solver.maxStates = size_t(number);
            }
        }
        flags.time |= flag == "--time";
        flags.json |= flag == "--json";
    }
    flags.files.assign(args.begin() + long(i), args.end());
    return !flags.files.empty();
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

int Play(const Flags& flags) {
    int failures = 0;
    for (const std::string& file : flags.files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        auto solution = level ? LevelSolver::Solve(*level) : std::nullopt;
        if (!level || !solution) {
            std::printf("%s not-won\n", file.c_str());
            ++failures;
            continue;
        }
        const auto result =
            Quillmoor::Tools::LevelPlayer::Play(QUILLMOOR_SOURCE_ASSETS, *level, solution->moves, flags.frameTime);
        if (result.won) {
            std::printf("%s won frames=%ld\n", file.c_str(), result.frames);
        } else {
            std::printf("%s not-won\n", file.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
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
            std::printf("%s par=%d\n", file.c_str(), result.solution.Par());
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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    std::vector<std::string> files(args.begin() + 1, args.end());
    Flags flags;
    if (args[0] == "check") {
        return ReadFlags(files, {"--time", "--max-states", "--threads"}, flags) ? Check(flags) : Usage();
    }
    if (args[0] == "play") {
        return ReadFlags(files, {"--frame-time"}, flags) ? Play(flags) : Usage();
    }
    if (args[0] == "generate") {
        return Quillmoor::Tools::GenerateCommand::Run(files);
    }
    if (args[0] == "solve") {
        return ReadFlags(files, {"--json", "--max-states", "--threads"}, flags) ? Solve(flags) : Usage();
    }
    return Usage();
}
