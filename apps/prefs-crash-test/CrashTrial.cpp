#include "CrashTrial.h"

#include <cstdio>
#include <set>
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

/// The key's value in `values`, null when absent.
const Engine::PreferenceValue* Find(const CrashTrial::Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool Same(const Engine::PreferenceValue* a, const Engine::PreferenceValue* b) {
    return a == nullptr || b == nullptr ? a == b : *a == *b;
}

/// The number of saves reported on `fd` before the writer died.
int ReadReports(int fd) {
    int reported = 0;
    int round = 0;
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
        if (!store.Save() || write(reportFd, &round, sizeof round) != sizeof round) {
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
    close(ends[1]);
    std::this_thread::sleep_for(killAfter);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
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
    RandomRounds::Apply(rounds.Next(), after);

    Engine::LogCapture logs;
    const Engine::SqlitePreferenceStore store(_file);
    values = store.AllValues();
    result.unreadable = !store.IsPersistent() || logs.Count(Engine::LogLevel::Error) > 0;
    for (const Engine::LogEntry& entry : logs.Entries()) {
        std::fprintf(stderr, "prefs-crash-test: %s\n", entry.message.c_str());
    }
    if (!result.unreadable) {
        result.outside = CountOutside(values, before, after);
        result.unreportedSaveLanded = values == after && values != before;
    }
    return result;
}

int CrashTrial::CountOutside(const Values& stored, const Values& before, const Values& after) const {
    std::set<std::string> keys;
    for (const Values* set : {&stored, &before, &after}) {
        for (const auto& [key, value] : *set) {
            keys.insert(key);
        }
    }
    int outside = 0;
    for (const std::string& key : keys) {
        const Engine::PreferenceValue* held = Find(stored, key);
        if (!Same(held, Find(before, key)) && !Same(held, Find(after, key))) {
            std::fprintf(stderr, "prefs-crash-test: %s holds neither its old nor its new value\n", key.c_str());
            ++outside;
        }
    }
    return outside;
}

} // namespace PrefsCrashTest
