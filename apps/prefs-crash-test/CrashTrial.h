// One kill: a child saves random rounds of changes, reporting each finished save through a pipe,
// until it is killed with SIGKILL; then the store is reopened, and the whole of it must equal the
// store after the last reported save or after the one that may have been under way.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "RandomRounds.h"

namespace PrefsCrashTest {

struct TrialResult {
    /// The reopened store reported damage or could not be used.
    bool unreadable = false;
    /// The store equals neither the store after the last reported save nor after the next one.
    bool outside = false;
    /// Saves the writer finished and reported.
    int reportedSaves = 0;
    /// The save under way when the writer died (or finished but not yet reported) landed.
    bool unreportedSaveLanded = false;
};

/// The trial itself could not run (fork, pipe, a writer that was not killed).
struct TrialError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CrashTrial {
public:
    using Values = RandomRounds::Values;

    /// A writer of `file` whose rounds come from `seed`.
    CrashTrial(std::filesystem::path file, uint32_t seed) : _file(std::move(file)), _seed(seed) {}

    /// Runs the writer, kills it after `killAfter`, and checks the store. `values` holds what the
    /// store held before and is replaced by what it holds now.
    TrialResult Run(std::chrono::microseconds killAfter, Values& values) const;

    /// Whether `stored` is the whole of `before` or the whole of `after`: a save lands entirely
    /// or not at all, so a store holding some keys of each is a failure, even when every key on
    /// its own holds one of its two values.
    static bool MatchesASave(const Values& stored, const Values& before, const Values& after);

private:
    [[noreturn]] void RunWriter(int reportFd) const;
    /// Starts the writer, kills it, and gives the number of saves it reported.
    int KillWriter(std::chrono::microseconds killAfter) const;

    std::filesystem::path _file;
    uint32_t _seed;
};

} // namespace PrefsCrashTest
