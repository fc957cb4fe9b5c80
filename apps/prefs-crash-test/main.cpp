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
#include "TrialOptions.h"

namespace {

using PrefsCrashTest::CrashTrial;

/// Kill moments are spread over the writer's whole life: opening the store, and many saves.
constexpr int MAX_KILL_DELAY_US = 20'000;

using Options = PrefsCrashTest::TrialOptions;
/// Kills a run makes when --kills is not given.
constexpr int DEFAULT_KILLS = 200;

const char* const USAGE = "Usage: prefs-crash-test [--kills N] [--seed S] [--dir DIR]\n";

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
    const std::optional<Options> options = Options::Parse(argc, argv, DEFAULT_KILLS);
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = options->Folder("prefs-crash");
        const Totals totals = RunTrials(*options, folder / Engine::SqlitePreferenceStore::FILE_NAME);
        const bool passed = totals.unreadable == 0 && totals.outside == 0;
        options->Tidy(folder, passed);
        std::printf("seed=%u saves=%ld unreported_saves_landed=%d\n", options->seed, totals.saves,
                    totals.unreportedSavesLanded);
        std::printf("kills=%d unreadable=%d outside=%d\n", options->kills, totals.unreadable, totals.outside);
        return passed ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "prefs-crash-test: %s\n", failure.what());
        return 2;
    }
}
