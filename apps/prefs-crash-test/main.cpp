// prefs-crash-test: kills a process that saves preferences, again and again at random moments,
// and checks after each kill that the store opens cleanly and that the whole store equals the store
// before or after the save that was under way. The last line, "kills=N unreadable=U outside=O"
// (O: stores that were neither), is the verdict; the exit status is 0 only when U and O are 0.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/data/SqlitePreferenceStore.h"

#include "CrashTrial.h"
#include "TrialTools.h"

namespace {

using PrefsCrashTest::CrashTrial;
using PrefsCrashTest::TrialTools;

/// Kill moments are spread over the writer's whole life: opening the store, and many saves.
constexpr int MAX_KILL_DELAY_US = 20'000;

struct Options {
    int kills = 200;
    uint32_t seed = std::random_device{}();
    /// Keep the store here instead of in a fresh temporary folder.
    std::optional<std::filesystem::path> dir;
};

const char* const USAGE = "Usage: prefs-crash-test [--kills N] [--seed S] [--dir DIR]\n";

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long number = 0;
        if (arg == "--kills" && value && TrialTools::ParseNumber(value, 1'000'000, number) && number > 0) {
            options.kills = static_cast<int>(number);
        } else if (arg == "--seed" && value && TrialTools::ParseNumber(value, UINT32_MAX, number)) {
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--dir" && value) {
            options.dir = value;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    return options;
}

struct Totals {
    int unreadable = 0;
    int outside = 0;
    long saves = 0;
    int unreportedSavesLanded = 0;
};

Totals RunTrials(const Options& options, const std::filesystem::path& file) {
    std::mt19937 timing(options.seed);
    std::uniform_int_distribution<int> delay(0, MAX_KILL_DELAY_US);
    // A kept folder may hold a store from an earlier run; the checks start from what it holds.
    CrashTrial::Values values = Engine::SqlitePreferenceStore(file).AllValues();
    Totals totals;
    for (int kill = 0; kill < options.kills; ++kill) {
        const CrashTrial trial(file, options.seed + static_cast<uint32_t>(kill));
        const auto result = trial.Run(std::chrono::microseconds(delay(timing)), values);
        totals.unreadable += result.unreadable ? 1 : 0;
        totals.outside += result.outside ? 1 : 0;
        totals.saves += result.reportedSaves;
        totals.unreportedSavesLanded += result.unreportedSaveLanded ? 1 : 0;
    }
    return totals;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = options->dir ? *options->dir : TrialTools::MakeTempFolder("prefs-crash");
        std::filesystem::create_directories(folder);
        const Totals totals = RunTrials(*options, folder / Engine::SqlitePreferenceStore::FILE_NAME);
        const bool passed = totals.unreadable == 0 && totals.outside == 0;
        if (!options->dir && passed) {
            std::filesystem::remove_all(folder);
        } else if (!passed) {
            std::printf("store kept in %s\n", folder.string().c_str());
        }
        std::printf("seed=%u saves=%ld unreported_saves_landed=%d\n", options->seed, totals.saves,
                    totals.unreportedSavesLanded);
        std::printf("kills=%d unreadable=%d outside=%d\n", options->kills, totals.unreadable, totals.outside);
        return passed ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "prefs-crash-test: %s\n", failure.what());
        return 2;
    }
}
