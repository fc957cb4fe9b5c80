// RunParallel: the task runs on unawaited; its failure is reported once as unhandled.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/async/DelayFrame.h"

#include "framework/core/extensions/AsyncTaskExtension.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Core::Extensions::AsyncTaskExtension;

// Holds the counter by reference across the await, so the counter must outlive the task; the
// fixture's member does.
Engine::AsyncTask<> Work(int& steps, bool fail) {
    ++steps;
    co_await Engine::NextFrame();
    ++steps;
    if (fail) {
        throw std::runtime_error("parallel work failed");
    }
}

class AsyncTaskExtensionTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
    int steps = 0;
};

TEST_F(AsyncTaskExtensionTest, TaskRunsOnWithoutTheCaller) {
    AsyncTaskExtension::RunParallel(Work(steps, false));
    // The part before the first await has already run when RunParallel returns.
    EXPECT_EQ(steps, 1);

    host.Step();

    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(host.Logs().Entries().empty());
}

TEST_F(AsyncTaskExtensionTest, FailureIsReportedOnceAsUnhandled) {
    AsyncTaskExtension::RunParallel(Work(steps, true));
    // The failure comes after the await, in a later frame; the extra frame would show a second
    // report.
    host.Step(2);

    EXPECT_EQ(host.Logs().CountExact("[AsyncTask]: Unhandled failure: parallel work failed"), 1u);
}

} // namespace
