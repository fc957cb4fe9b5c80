// Kills a process that saves preferences in a loop at random moments, then reopens the store: it
// must open cleanly, every key must hold the values of one whole save, and no save the writer
// saw complete may be lost.
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::PreferenceValue;
using Engine::SqlitePreferenceStore;

constexpr int KEYS = 24;
constexpr int KILLS = 30;
constexpr int MAX_KILL_DELAY_US = 25000;
/// A writer that is somehow never killed stops on its own after this many rounds.
constexpr int MAX_ROUNDS = 200000;

/// Whether key `key` is absent after round `round` has been saved.
bool Deleted(int key, int round) {
    return round == 0 || (key + round) % 5 == 0;
}

/// What key `key` holds after round `round` has been saved, unless it is deleted. Kinds and sizes
/// vary so a save touches several pages of the file.
PreferenceValue Expected(int key, int round) {
    switch (key % 3) {
    case 0:
        return PreferenceValue(round * 1000 + key);
    case 1:
        return PreferenceValue(float(round) + float(key) / 8.f);
    default:
        return PreferenceValue(std::string(size_t(200 + key * 40), char('a' + (round + key) % 26)) +
                               std::to_string(round));
    }
}

std::string KeyName(int key) {
    return "key " + std::to_string(key);
}

void WriteRound(SqlitePreferenceStore& store, int round) {
    // Every seventh round starts from nothing, so a save that deletes everything and then writes
    // is also seen to land whole or not at all.
    if (round % 7 == 0) {
        store.DeleteAll();
    }
    store.SetInt("round", round);
    for (int key = 0; key < KEYS; ++key) {
        const PreferenceValue value = Expected(key, round);
        if (Deleted(key, round)) {
            store.DeleteKey(KeyName(key));
        } else if (const auto* number = std::get_if<int32_t>(&value)) {
            store.SetInt(KeyName(key), *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            store.SetFloat(KeyName(key), *real);
        } else {
            store.SetString(KeyName(key), std::get<std::string>(value));
        }
    }
}

/// The child: continues from the stored round and reports each completed save on `report`.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    SqlitePreferenceStore store(file);
    for (int round = store.GetInt("round") + 1; round < MAX_ROUNDS; ++round) {
        WriteRound(store, round);
        if (!store.Save() || write(report, &round, sizeof round) != sizeof round) {
            _exit(3);
        }
    }
    _exit(0);
}

/// The last round reported before the writer died; `fallback` when it reported none.
int LastReported(int report, int fallback) {
    int round = fallback;
    int value = 0;
    while (read(report, &value, sizeof value) == sizeof value) {
        round = value;
    }
    return round;
}

/// The value the store holds for key `key`; null when it has none.
const PreferenceValue* Stored(const SqlitePreferenceStore& store, int key) {
    const auto found = store.AllValues().find(KeyName(key));
    return found == store.AllValues().end() ? nullptr : &found->second;
}

TEST(SqlitePreferenceStoreCrashTest, AKilledWriterLeavesOneWholeSaveAndLosesNoCompletedOne) {
    Testing::TempDirectory folder;
    const std::filesystem::path file = folder / SqlitePreferenceStore::FILE_NAME;
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delay(0, MAX_KILL_DELAY_US);
    int confirmed = 0;
    int committedButUnreported = 0;

    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            RunWriter(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << WEXITSTATUS(status);
        const int reported = LastReported(pipeEnds[0], confirmed);
        close(pipeEnds[0]);

        Engine::LogCapture logs;
        const SqlitePreferenceStore store(file);
        ASSERT_EQ(logs.Count(Engine::LogLevel::Error), 0u) << logs.Entries().front().message;
        const int round = store.GetInt("round");
        // The store holds the last save the writer saw complete, or the one it was killed in.
        ASSERT_GE(round, reported);
        ASSERT_LE(round, reported + 1);
        for (int key = 0; key < KEYS; ++key) {
            const PreferenceValue* stored = Stored(store, key);
            if (Deleted(key, round)) {
                ASSERT_EQ(stored, nullptr) << KeyName(key);
            } else {
                ASSERT_NE(stored, nullptr) << KeyName(key);
                ASSERT_EQ(*stored, Expected(key, round)) << KeyName(key);
            }
        }
        committedButUnreported += round == reported + 1 ? 1 : 0;
        confirmed = round;
    }
    // The writers got somewhere, so the checks above ran against real saves and not an empty file.
    // (Any number above zero will do: how far they get depends on the machine.)
    EXPECT_GT(confirmed, 0);
    RecordProperty("rounds", confirmed);
    RecordProperty("committed_but_unreported", committedButUnreported);
}

} // namespace
