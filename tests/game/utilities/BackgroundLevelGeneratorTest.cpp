/*
 * Exercises a generator that makes levels on a worker thread. Request files a job under an index,
 * IsReady is polled until the job is done, and Take hands over the result and forgets the job. The
 * tests compare worker results with levels made on the calling thread and cover repeated requests,
 * stopped searches and dropped jobs.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "game/data_containers/LevelFile.h"
#include "game/utilities/BackgroundLevelGenerator.h"

namespace {

using Quillmoor::DataContainers::LevelFile;
using Quillmoor::Utilities::BackgroundLevelGenerator;
using Quillmoor::Utilities::GeneratorOptions;
using Quillmoor::Utilities::LevelGenerator;

GeneratorOptions Options(uint64_t seed, int par) {
    GeneratorOptions options;
    options.seed = seed;
    options.par = par;
    options.name = "Level_" + std::to_string(seed);
    return options;
}

/// Waits for the job of `index` to finish, however long the worker takes.
void WaitFor(const BackgroundLevelGenerator& generator, int index) {
    // Call this only for a job that is still held: IsReady stays false for a taken or dropped
    // index, and the loop would not end.
    while (!generator.IsReady(index)) {
        std::this_thread::yield();
    }
}

TEST(BackgroundLevelGeneratorTest, AWorkerMakesTheSameLevelAsTheCallingThread) {
    BackgroundLevelGenerator generator;
    const int pars[] = {2, 4, 6};
    for (int i = 0; i < 3; ++i) {
        generator.Request(i, Options(uint64_t(30 + i), pars[i]));
    }
    for (int i = 0; i < 3; ++i) {
        WaitFor(generator, i);
        const auto made = generator.Take(i);
        ASSERT_TRUE(made.level) << i;
        EXPECT_EQ(made.wantedPar, pars[i]);
        EXPECT_TRUE(made.failedPars.empty());
        EXPECT_EQ(LevelFile::Format(*made.level),
                  LevelFile::Format(LevelGenerator::Generate(Options(uint64_t(30 + i), pars[i])).value()))
            << i;
        EXPECT_FALSE(generator.IsReady(i)) << "a taken job is gone";
    }
    // Index 0 was taken in the loop above, and taking it again throws instead of giving an empty
    // result.
    EXPECT_THROW(generator.Take(0), std::logic_error);
}

TEST(BackgroundLevelGeneratorTest, ASecondRequestForAnIndexKeepsTheFirstJob) {
    BackgroundLevelGenerator generator;
    generator.Request(5, Options(8, 3));
    // Seed and par both differ from the first request, so the wanted par of 3 shows which job was
    // kept.
    generator.Request(5, Options(9, 5));
    WaitFor(generator, 5);
    EXPECT_EQ(generator.Take(5).wantedPar, 3);
    EXPECT_FALSE(generator.IsReady(5));
}

TEST(BackgroundLevelGeneratorTest, AStoppedSearchFindsNothingAndTriesNoEasierPar) {
    // Set before the search begins, so the outcome does not depend on timing.
    std::atomic<bool> stop{true};
    GeneratorOptions options = Options(4, 6);
    options.stop = &stop;
    EXPECT_FALSE(LevelGenerator::Generate(options));
    const auto made = BackgroundLevelGenerator::MakeOrEasier(options);
    EXPECT_FALSE(made.level);
    EXPECT_TRUE(made.failedPars.empty());
}

TEST(BackgroundLevelGeneratorTest, JobsNotKeptAreDroppedAndTheKeptOnesFinish) {
    BackgroundLevelGenerator generator;
    // Par 20 takes seconds: the dropped job is told to stop and is never handed out.
    generator.Request(1, Options(77, 20));
    generator.Request(2, Options(3, 2));
    generator.Request(3, Options(5, 3));
    // Both ends are included: jobs 2 and 3 survive and job 1 is dropped.
    generator.KeepOnly(2, 3);
    EXPECT_FALSE(generator.IsReady(1));
    EXPECT_THROW(generator.Take(1), std::logic_error);
    WaitFor(generator, 2);
    WaitFor(generator, 3);
    EXPECT_TRUE(generator.Take(2).level);
    EXPECT_TRUE(generator.Take(3).level);
}

} // namespace
