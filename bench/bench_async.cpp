// Async task costs: creating and completing a task, and one resumption by the scheduler.
#include <benchmark/benchmark.h>

#include "engine/async/AsyncScheduler.h"
#include "engine/async/AsyncTask.h"
#include "engine/async/Yield.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

#include "bench/support/OpMeter.h"

namespace {

// Has no co_await, so the body never waits and the benchmark can read the result without running a
// scheduler phase.
Engine::AsyncTask<int> Immediate(int value) {
    co_return value + 1;
}

void BM_CreateAndCompleteAsyncTask(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    uint64_t operations = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        Engine::AsyncTask<int> task = Immediate(int(operations));
        benchmark::DoNotOptimize(task.GetResult());
        ++operations;
    }
    meter.Report(state, operations, "allocs_per_op");
}
BENCHMARK(BM_CreateAndCompleteAsyncTask);

// Both parameters are references used across suspensions, so the caller's variables must outlive
// the task. Each resumption adds one to `resumes` before `stop` is looked at again.
Engine::AsyncTask<> YieldForever(const bool& stop, uint64_t& resumes) {
    while (!stop) {
        co_await Engine::Yield();
        ++resumes;
    }
}

void BM_OneSchedulerResume(benchmark::State& state) {
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    bool stop = false;
    uint64_t resumes = 0;
    Engine::AsyncTask<> task = YieldForever(stop, resumes);
    Engine::AsyncScheduler& scheduler = Engine::AsyncScheduler::Current();
    scheduler.OnPhase(Engine::LoopPhase::Update); // warm up: the wait list has its capacity
    // Taken after the warm-up, so the report divides by the resumptions that really happened while
    // measuring, not by an assumed one per iteration.
    const uint64_t before = resumes;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        scheduler.OnPhase(Engine::LoopPhase::Update);
    }
    meter.Report(state, resumes - before, "allocs_per_op");
    // One more phase lets the coroutine see the flag and finish while `stop` and `resumes` still
    // exist. The report is already made, so this resumption is not counted.
    stop = true;
    scheduler.OnPhase(Engine::LoopPhase::Update);
}
BENCHMARK(BM_OneSchedulerResume);

} // namespace
