// One kill: a child saves random rounds of changes, reporting each finished save through a pipe,
// until it is killed with SIGKILL; then the store is reopened and every key checked against its
// values after the last reported save and after the one that may have been under way.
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
    /// Keys holding neither their value after the last reported save nor after the next one.
    int outside = 0;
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

private:
    [[noreturn]] void RunWriter(int reportFd) const;
    /// Starts the writer, kills it, and gives the number of saves it reported.
    int KillWriter(std::chrono::microseconds killAfter) const;
    /// Compares what the store holds with the two values each key may have; returns the misfits.
    int CountOutside(const Values& stored, const Values& before, const Values& after) const;

    std::filesystem::path _file;
    uint32_t _seed;
};

} // namespace PrefsCrashTest
