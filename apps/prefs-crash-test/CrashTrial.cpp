/*
 * Forks a child that saves seeded rounds, kills it after a delay and judges what the reopened
 * store holds. The pipe's numbers tell the parent how far to replay the same seed for the expected
 * states. The caller's values go in as the starting state and come out as the stored one, so each
 * trial on a file builds on the trial before.
 */
#include "CrashTrial.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"

namespace PrefsCrashTest {

namespace {

/// Exit status of a writer whose save failed.
constexpr int SAVE_FAILED = 3;

bool SameValues(const CrashTrial::Values& a, const CrashTrial::Values& b) {
    // The four-iterator form also compares lengths, so a missing or extra key counts as a
    // difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && Engine::IsSamePreference(x.second, y.second);
    });
}

/// The number of saves reported on `fd` before the writer died.
int ReadReports(int fd) {
    int reported = 0;
    int round = 0;
    // Ends at end of file, once no process holds the write end. Rounds count from 1, so the last
    // number read is the number of saves; no report gives 0.
    while (read(fd, &round, sizeof round) == sizeof round) {
        reported = round;
    }
    return reported;
}

} // namespace

void CrashTrial::RunWriter(int reportFd) const {
    // Dies with the parent, so an interrupted run leaves no writer behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Engine::SqlitePreferenceStore store(_file);
    RandomRounds rounds(_seed);
    for (int round = 1;; ++round) {
        RandomRounds::Apply(rounds.Next(), store);
        // The report follows the save, so the store is at most one round ahead of the last number
        // sent.
        if (!store.Save() || write(reportFd, &round, sizeof round) != sizeof round) {
            // Skips the exit handlers and unflushed stdio output the child inherited from the
            // parent.
            _exit(SAVE_FAILED);
        }
    }
}

int CrashTrial::KillWriter(std::chrono::microseconds killAfter) const {
    int ends[2];
    if (pipe(ends) != 0) {
        throw TrialError("cannot make a pipe");
    }
    const pid_t writer = fork();
    if (writer < 0) {
        throw TrialError("cannot start a writer");
    }
    if (writer == 0) {
        close(ends[0]);
        RunWriter(ends[1]);
    }
    // While the parent holds this end open, ReadReports would never see end of file.
    close(ends[1]);
    std::this_thread::sleep_for(killAfter);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // Data in a pipe outlives its writer, so the reports can still be read after the wait.
    const int reported = ReadReports(ends[0]);
    close(ends[0]);
    if (!WIFSIGNALED(status)) {
        throw TrialError("the writer ended by itself with status " + std::to_string(WEXITSTATUS(status)));
    }
    return reported;
}

TrialResult CrashTrial::Run(std::chrono::microseconds killAfter, Values& values) const {
    TrialResult result;
    result.reportedSaves = KillWriter(killAfter);

    // What each key may hold: its value after the last reported save, or after the next one.
    RandomRounds rounds(_seed);
    Values before = values;
    for (int round = 0; round < result.reportedSaves; ++round) {
        RandomRounds::Apply(rounds.Next(), before);
    }
    Values after = before;
    // With 7 reported saves, `before` holds rounds 1 to 7 and `after` rounds 1 to 8.
    RandomRounds::Apply(rounds.Next(), after);

    // Made before the store so that errors logged while it opens are counted.
    Engine::LogCapture logs;
    const Engine::SqlitePreferenceStore store(_file);
    values = store.AllValues();
    result.unreadable = !store.IsPersistent() || logs.Count(Engine::LogLevel::Error) > 0;
    for (const Engine::LogEntry& entry : logs.Entries()) {
        std::fprintf(stderr, "prefs-crash-test: %s\n", entry.message.c_str());
    }
    if (!result.unreadable) {
        result.outside = !MatchesASave(values, before, after);
        // When the next round changes nothing, both states are equal and a landing cannot be told,
        // so none is counted.
        result.unreportedSaveLanded = SameValues(values, after) && !SameValues(values, before);
        if (result.outside) {
            std::fprintf(stderr,
                         "prefs-crash-test: after %d saves the store holds neither the state before nor "
                         "after the save under way\n",
                         result.reportedSaves);
        }
    }
    return result;
}

bool CrashTrial::MatchesASave(const Values& stored, const Values& before, const Values& after) {
    return SameValues(stored, before) || SameValues(stored, after);
}

} // namespace PrefsCrashTest
