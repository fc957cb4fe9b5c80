// The game's executable stopped by SIGTERM (a service manager, `kill`) or SIGINT (Ctrl-C), headless
// and in a window: it quits the way its own quit does, with the quit sequence run, the player's
// data saved and the report written, and exits 0.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/SqlitePreferenceStore.h"

#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

struct SignalCase {
    const char* name;
    int signal;
    bool headless;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

// The window's exit code when no display or no OpenGL context can be had.
constexpr int NO_DISPLAY = 2;

class QuitSignalTest : public ::testing::TestWithParam<SignalCase> {
protected:
    /// In a sanitizer build, the window's run does not count leaks at exit: the OpenGL driver is
    /// loaded and unloaded by the system's GL library, so its own allocations show up as leaks
    /// of an unknown module that no suppression can name. Called in the child before exec.
    static void IgnoreDriverLeaks() {
        const char* options = std::getenv("ASAN_OPTIONS");
        const std::string merged = std::string(options ? options : "") + (options ? ":" : "") + "detect_leaks=0";
        setenv("ASAN_OPTIONS", merged.c_str(), 1);
    }

    /// Starts the game on unpaced frames of a fixed time with its data and report in the test's
    /// folder.
    pid_t Start() const {
        std::vector<std::string> args = {QUILLMOOR_EXECUTABLE,   "--frame-time", "0.0166", "--data-dir",
                                         folder.Path().string(), "--report",     Report()};
        if (GetParam().headless) {
            args.emplace_back("--headless");
        }
        const pid_t pid = fork();
        if (pid == 0) {
            if (!GetParam().headless) {
                IgnoreDriverLeaks();
            }
            std::vector<char*> argv;
            for (auto& arg : args) {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return pid;
    }

    /// Waits until the run has opened the player's store (it boots after catching the signals),
    /// then gives it `settle` of frames to finish starting; false when the run ended first.
    bool WaitForBoot(pid_t pid, std::chrono::milliseconds settle) const {
        for (auto waited = 0ms; waited < 20s; waited += 10ms) {
            if (std::filesystem::exists(folder / Engine::SqlitePreferenceStore::FILE_NAME)) {
                std::this_thread::sleep_for(settle);
                return true;
            }
            // Ended already: left to be reaped by the caller.
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    struct Outcome {
        bool booted = false;
        int status = 0;
    };

    /// One run on an empty data folder, signalled `settle` after it opened the store.
    Outcome SignalledRun(std::chrono::milliseconds settle) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        const pid_t pid = Start();
        EXPECT_GT(pid, 0);
        Outcome outcome;
        outcome.booted = WaitForBoot(pid, settle);
        if (outcome.booted) {
            kill(pid, GetParam().signal);
        }
        EXPECT_EQ(waitpid(pid, &outcome.status, 0), pid);
        return outcome;
    }

    /// Whether the run quit before its start-up had finished: the signal came too early for
    /// what the test looks at, on a machine too busy for the time given.
    bool SignalledDuringStartUp(const Outcome& outcome) const {
        if (!WIFEXITED(outcome.status) || !std::filesystem::exists(Report())) {
            return false;
        }
        std::ifstream in(Report());
        return nlohmann::json::parse(in).value("appInitialized", true) == false;
    }

    std::string Report() const { return (folder / "report.json").string(); }

    ::Testing::TempDirectory folder;
};

TEST_P(QuitSignalTest, QuitsCleanlyWithTheStoreSaved) {
    // A debug build's start takes from a fraction of a second to several on a busy machine: the
    // signal waits longer each time it came before the start-up had finished.
    Outcome outcome;
    for (const auto settle : {2000ms, 6000ms, 18000ms}) {
        outcome = SignalledRun(settle);
        if (!SignalledDuringStartUp(outcome)) {
            break;
        }
    }
    const int status = outcome.status;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (!GetParam().headless && WEXITSTATUS(status) == NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_TRUE(outcome.booted) << "the run ended before it was signalled";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(Report());
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report.at("appInitialized"), true);
    EXPECT_GT(report.at("frames"), 1);
    // The counters are written only by the save at quit.
    const Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
    EXPECT_EQ(store.AllValues().size(), 9u);
    EXPECT_EQ(store.GetInt("LosesInARow", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindowed, QuitSignalTest,
                         ::testing::Values(SignalCase{"HeadlessTerminated", SIGTERM, true},
                                           SignalCase{"HeadlessInterrupted", SIGINT, true},
                                           SignalCase{"WindowTerminated", SIGTERM, false},
                                           SignalCase{"WindowInterrupted", SIGINT, false}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
