// resume-crash-test: plays the whole game at random, winning a round now and then, and kills it
// again and again at random moments, and checks after each kill that the restart shows a state
// the player had reached: progress, money and kept round as the game last announced it was
// keeping them, or as the announcement before (a kill during that save). A round's end announces
// its outcome (a win: the next level with the reward paid and no round kept), so a restart that
// shows the round's end half saved (the round gone without its win, the win without its reward)
// counts as lost. The last line, "kills=N lost=L" (L: restarts that showed anything else or
// dropped the kept round), is the verdict; the exit status is 0 only when L is 0.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_managers/MData.h"

#include "CrashTrial.h"
#include "ResumeTrial.h"
#include "TrialOptions.h"

namespace {

using ResumeCrashTest::ResumeTrial;

/// Kill moments spread over start-up (the resume itself) and several seconds of play.
constexpr int MAX_KILL_DELAY_MS = 2500;
/// Rounds are played from a level with four cubes and three waypoints on.
constexpr int START_LEVEL = 13;
/// The last progress played before the store is put back to START_LEVEL: later levels are
/// shipped too, but the generated ones after the list grow with every level.
constexpr int LAST_LEVEL = 24;

using Options = PrefsCrashTest::TrialOptions;
/// Kills a run makes when --kills is not given.
constexpr int DEFAULT_KILLS = 20;

const char* const USAGE = "Usage: resume-crash-test [--kills N] [--seed S] [--dir DIR]\n";

/// A player past the tutorial, on a level with room to roll.
void PrepareStore(const std::filesystem::path& folder) {
    Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    if (!store.HasKey(Quillmoor::AppManagers::MData::LEVEL_KEY)) {
        store.SetInt(Quillmoor::AppManagers::MData::LEVEL_KEY, START_LEVEL);
        store.SetInt(Quillmoor::AppManagers::MData::TUTORIAL_COMPLETED_KEY, 1);
        store.Save();
    }
}

/// `shown`, or, when its progress has gone past LAST_LEVEL, the store put back to START_LEVEL with
/// no round kept, as the next game will find it.
std::string RewoundIfFarOn(const std::filesystem::path& folder, const std::string& shown) {
    int level = 0;
    int money = 0;
    if (std::sscanf(shown.c_str(), "level %d money %d", &level, &money) != 2 || level <= LAST_LEVEL) {
        return shown;
    }
    Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    store.SetInt(Quillmoor::AppManagers::MData::LEVEL_KEY, START_LEVEL);
    store.DeleteKey(Quillmoor::AppManagers::MData::ROUND_IN_PROGRESS_KEY);
    if (!store.Save()) {
        throw PrefsCrashTest::TrialError("cannot put the store back to the first level played");
    }
    return ResumeTrial::State(START_LEVEL, money, ResumeTrial::NONE);
}

struct Totals {
    int lost = 0;
    long announced = 0;
    /// Announced ends of rounds.
    int outcomes = 0;
    int resumedRounds = 0;
};

bool KeepsARound(const std::string& state) {
    return !state.ends_with(std::string("\n") + ResumeTrial::NONE);
}

Totals RunTrials(const Options& options, const std::filesystem::path& folder) {
    std::mt19937 timing(options.seed);
    std::uniform_int_distribution<int> delay(0, MAX_KILL_DELAY_MS);
    Totals totals;
    // What the store may hold: the last record announced, or the one before it.
    const ResumeTrial first(folder, options.seed);
    std::string previous = first.RestartShows();
    std::string last = previous;
    for (int kill = 0; kill < options.kills; ++kill) {
        const ResumeTrial trial(folder, options.seed + static_cast<uint32_t>(kill));
        for (std::string& state : trial.KillPlayer(std::chrono::milliseconds(delay(timing)))) {
            totals.outcomes += KeepsARound(state) ? 0 : 1;
            previous = std::move(last);
            last = std::move(state);
            ++totals.announced;
        }
        const std::string shown = trial.RestartShows();
        if (shown == ResumeTrial::DROPPED || (shown != last && shown != previous)) {
            ++totals.lost;
            std::fprintf(stderr,
                         "resume-crash-test: kill %d: the restart shows\n%s\nnot the last state kept\n%s\nnor the "
                         "one before\n%s\n",
                         kill, shown.c_str(), last.c_str(), previous.c_str());
        }
        totals.resumedRounds += shown != ResumeTrial::DROPPED && KeepsARound(shown) ? 1 : 0;
        // The next game starts from what this restart found.
        previous = last = RewoundIfFarOn(folder, shown);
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
        const std::filesystem::path folder = options->Folder("resume-crash");
        PrepareStore(folder);
        const Totals totals = RunTrials(*options, folder);
        options->Tidy(folder, totals.lost == 0);
        std::printf("seed=%u kept_states=%ld round_ends=%d restarts_with_a_round=%d\n", options->seed, totals.announced,
                    totals.outcomes, totals.resumedRounds);
        std::printf("kills=%d lost=%d\n", options->kills, totals.lost);
        return totals.lost == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "resume-crash-test: %s\n", failure.what());
        return 2;
    }
}
