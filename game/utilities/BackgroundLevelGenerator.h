// Makes generated levels on worker threads, so a level that takes seconds to find never holds up
// a frame: the level a player is about to meet is asked for while they play the one before it.
// Each job is keyed by its progress index. A job that is no longer wanted is told to stop and is
// left to finish on its own; the destructor stops every job and waits for them.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "game/data_containers/LevelDescription.h"
#include "game/utilities/LevelGenerator.h"

namespace Quillmoor::Utilities {

struct GeneratedLevel {
    /// The level, or nothing when no par from the wanted one down to 1 gave one.
    std::optional<DataContainers::LevelDescription> level;
    /// The par asked for, and the pars that gave no level before one was found.
    int wantedPar = 0;
    std::vector<int> failedPars;
};

class BackgroundLevelGenerator {
public:
    BackgroundLevelGenerator() = default;
    BackgroundLevelGenerator(const BackgroundLevelGenerator&) = delete;
    BackgroundLevelGenerator& operator=(const BackgroundLevelGenerator&) = delete;
    ~BackgroundLevelGenerator();

    /// Starts making the level for `index` from `options`, unless a job for it runs already.
    void Request(int index, GeneratorOptions options);
    /// Whether a job for `index` was asked for and is neither taken nor stopped.
    bool Has(int index) const { return Find(index) != nullptr; }
    /// Whether the job for `index` has finished (false when there is none).
    bool IsReady(int index) const;
    /// The finished level for `index`; the job is gone afterwards. Call once IsReady holds.
    GeneratedLevel Take(int index);
    /// Stops every job whose index is not `keep` or `keepToo`.
    void KeepOnly(int keep, int keepToo);

    /// Makes a level with the options' par or, failing that, the highest lower par that gives
    /// one, so the game goes on either way. Runs on the calling thread.
    static GeneratedLevel MakeOrEasier(GeneratorOptions options);

private:
    struct Job {
        int index = -1;
        std::shared_ptr<std::atomic<bool>> stop;
        std::future<GeneratedLevel> result;
    };

    const Job* Find(int index) const;
    /// Forgets stopped jobs whose workers have finished.
    void Reap();

    std::vector<Job> _jobs;
    std::vector<Job> _stopped;
};

} // namespace Quillmoor::Utilities
