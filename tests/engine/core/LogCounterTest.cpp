// The run report's line counter: it counts every line by level, also the lines of a run whose
// logger has been switched off, which no other sink receives.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"

namespace {

using Engine::Logger;
using Engine::LogLevel;

class LogCounterTest : public ::testing::Test {
protected:
    void SetUp() override { Logger::AddSink(&_counter); }
    void TearDown() override {
        Logger::SetEnabled(true);
        Logger::RemoveSink(&_counter);
    }

    Engine::LogCounter _counter;
    Engine::LogCapture _written;
};

TEST_F(LogCounterTest, CountsEveryLineWhetherOrNotTheLoggerWritesIt) {
    Logger::Error("written");
    Logger::Warning("written");
    Logger::SetEnabled(false);
    Logger::Error("silenced");
    Logger::Error("silenced");
    Logger::Warning("silenced");
    Logger::Info("silenced");

    EXPECT_EQ(_counter.Count(LogLevel::Error), 3u);
    EXPECT_EQ(_counter.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(_counter.Count(LogLevel::Info), 1u);
    EXPECT_EQ(_written.Entries().size(), 2u) << "a switched-off logger writes nothing";
}

} // namespace
