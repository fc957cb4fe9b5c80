// The level tool: validates and solves level files with the game's own loader and rules.
//   quillmoor-levels check FILE...          "FILE ok" or the reason; a recorded par that differs
//                                           from the solver's is an error; exit 1 if any fails
//   quillmoor-levels solve [--json] FILE... "FILE par=N" or "FILE unsolvable"
//   quillmoor-levels play [--frame-time SECONDS] FILE...
//                                           plays the solver's moves in the headless game through
//                                           pointer input, in frames of SECONDS (default 1/60, at
//                                           most the engine's longest frame): "FILE won frames=N"
//                                           or "FILE not-won"
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

#include "game/data_containers/LevelFile.h"
#include "game/utilities/LevelSolver.h"

#include "LevelPlayer.h"

namespace {

using Quillmoor::DataContainers::LevelFile;
using Quillmoor::Utilities::LevelSolver;

int Usage() {
    std::fputs("Usage: quillmoor-levels check FILE...\n"
               "       quillmoor-levels solve [--json] FILE...\n"
               "       quillmoor-levels play [--frame-time SECONDS] FILE...\n",
               stderr);
    return 2;
}

const char* DirectionName(Bramblekit::Utilities::Int2 d) {
    using Bramblekit::Utilities::Int2;
    return d == Int2::up ? "up" : d == Int2::down ? "down" : d == Int2::left ? "left" : "right";
}

int Check(const std::vector<std::string>& files) {
    int failures = 0;
    for (const std::string& file : files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        if (level && level->par) {
            auto solution = LevelSolver::Solve(*level);
            if (!solution) {
                error = file + ": par " + std::to_string(*level->par) + " recorded but the level is unsolvable";
            } else if (solution->Par() != *level->par) {
                error = file + ": par " + std::to_string(*level->par) + " recorded, the solver finds " +
                        std::to_string(solution->Par());
            }
        }
        if (error.empty()) {
            std::printf("%s ok\n", file.c_str());
        } else {
            std::printf("%s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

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

int Play(const std::vector<std::string>& files, float frameTime) {
    int failures = 0;
    for (const std::string& file : files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        auto solution = level ? LevelSolver::Solve(*level) : std::nullopt;
        if (!level || !solution) {
            std::printf("%s not-won\n", file.c_str());
            ++failures;
            continue;
        }
        const auto result =
            Quillmoor::Tools::LevelPlayer::Play(QUILLMOOR_SOURCE_ASSETS, *level, solution->moves, frameTime);
        if (result.won) {
            std::printf("%s won frames=%ld\n", file.c_str(), result.frames);
        } else {
            std::printf("%s not-won\n", file.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int Solve(const std::vector<std::string>& files, bool json) {
    int failures = 0;
    nlohmann::json report = nlohmann::json::array();
    for (const std::string& file : files) {
        std::string error;
        auto level = LevelFile::Load(file, error);
        if (!level) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failures;
            continue;
        }
        auto solution = LevelSolver::Solve(*level);
        if (json) {
            nlohmann::json moves = nlohmann::json::array();
            for (const auto& move : solution ? solution->moves : std::vector<Quillmoor::Utilities::LevelMove>{}) {
                moves.push_back({move.cell.x, move.cell.y, DirectionName(move.direction)});
            }
            report.push_back({{"file", file},
                              {"solvable", solution.has_value()},
                              {"par", solution ? nlohmann::json(solution->Par()) : nlohmann::json(nullptr)},
                              {"moves", moves}});
        } else if (solution) {
            std::printf("%s par=%d\n", file.c_str(), solution->Par());
        } else {
            std::printf("%s unsolvable\n", file.c_str());
        }
    }
    if (json) {
        std::printf("%s\n", report.dump().c_str());
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        return Usage();
    }
    std::vector<std::string> files(args.begin() + 1, args.end());
    if (args[0] == "check") {
        return Check(files);
    }
    if (args[0] == "play") {
        float frameTime = Quillmoor::Tools::LevelPlayer::FRAME_TIME;
        if (files.front() == "--frame-time") {
            const auto parsed = files.size() > 1 ? ParseFrameTime(files[1]) : std::nullopt;
            if (!parsed) {
                std::fprintf(stderr, "--frame-time wants seconds above 0 and at most %g\n",
                             double(Engine::Time::MAXIMUM_DELTA_TIME));
                return 2;
            }
            frameTime = *parsed;
            files.erase(files.begin(), files.begin() + 2);
        }
        return files.empty() ? Usage() : Play(files, frameTime);
    }
    if (args[0] == "solve") {
        const bool json = files.front() == "--json";
        if (json) {
            files.erase(files.begin());
        }
        return files.empty() ? Usage() : Solve(files, json);
    }
    return Usage();
}
