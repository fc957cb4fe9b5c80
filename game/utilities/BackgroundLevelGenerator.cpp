/*
 * Runs MakeOrEasier through std::async, one job per index, and hands the results back through
 * futures. A job sits in _jobs from Request until Take removes it or KeepOnly moves it to
 * _stopped, where Reap drops it once its worker is done. Neither list has a lock, so calls on one
 * generator must not overlap; the workers share only the stop flags.
 */
#include "game/utilities/BackgroundLevelGenerator.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Quillmoor::Utilities {

namespace {

// A zero wait only asks for the state and returns at once. The future must be valid.
bool Finished(const std::future<GeneratedLevel>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

BackgroundLevelGenerator::~BackgroundLevelGenerator() {
    // No index from 0 up equals -1, so those jobs are all told to stop before the first wait
    // begins.
    KeepOnly(-1, -1);
    // The futures' destructors wait for their workers, which stop at their next check.
    _stopped.clear();
}

GeneratedLevel BackgroundLevelGenerator::MakeOrEasier(GeneratorOptions options) {
    GeneratedLevel made;
    made.wantedPar = options.par;
    for (; options.par >= 1; --options.par) {
        made.level = LevelGenerator::Generate(options);
        if (made.level || (options.stop != nullptr && options.stop->load())) {
            break;
        }
        // With par 5 wanted and a level found at 3, failedPars ends as 5, 4. A par cut short by a
        // stop is not listed, since the loop breaks first.
        made.failedPars.push_back(options.par);
    }
    return made;
}

void BackgroundLevelGenerator::Request(int index, GeneratorOptions options) {
    Reap();
    if (Find(index) != nullptr) {
        return;
    }
    Job job;
    job.index = index;
    job.stop = std::make_shared<std::atomic<bool>>(false);
    // The worker holds its own share of the stop flag, so a job dropped here can still read it.
    job.result = std::async(std::launch::async, [options, stop = job.stop]() mutable {
        // Replaces any stop pointer the caller passed, in the worker's own copy of the options.
        options.stop = stop.get();
        return MakeOrEasier(options);
    });
    _jobs.push_back(std::move(job));
}

bool BackgroundLevelGenerator::IsReady(int index) const {
    const Job* job = Find(index);
    return job != nullptr && Finished(job->result);
}

GeneratedLevel BackgroundLevelGenerator::Take(int index) {
    const auto it = std::find_if(_jobs.begin(), _jobs.end(), [index](const Job& job) { return job.index == index; });
    if (it == _jobs.end()) {
        throw std::logic_error("no level is being generated for this index");
    }
    // Waits here if the worker is still busy.
    GeneratedLevel made = it->result.get();
    _jobs.erase(it);
    return made;
}

void BackgroundLevelGenerator::KeepOnly(int keep, int keepToo) {
    const auto unwanted = [keep, keepToo](const Job& job) { return job.index != keep && job.index != keepToo; };
    for (Job& job : _jobs) {
        if (unwanted(job)) {
            job.stop->store(true);
            _stopped.push_back(std::move(job));
        }
    }
    // Moving a job out leaves its future invalid, which marks the entries to drop.
    std::erase_if(_jobs, [](const Job& job) { return !job.result.valid(); });
    Reap();
}

const BackgroundLevelGenerator::Job* BackgroundLevelGenerator::Find(int index) const {
    const auto it = std::find_if(_jobs.begin(), _jobs.end(), [index](const Job& job) { return job.index == index; });
    return it == _jobs.end() ? nullptr : &*it;
}

void BackgroundLevelGenerator::Reap() {
    std::erase_if(_stopped, [](const Job& job) { return Finished(job.result); });
}

} // namespace Quillmoor::Utilities
