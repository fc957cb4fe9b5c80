// The frame calls the runtime modules in the phase table's order, whichever was created first;
// a second module for one slot is refused.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/AsyncScheduler.h"
#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Yield.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

#include "tests/support/EngineHost.h"
#include "tests/support/PointerScene.h"

namespace {

using Journal = std::vector<std::string>;

// Notes "press" when a pointer goes down on the object that carries it. It borrows the journal,
// which has to outlive the component.
class PressRecorder final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    explicit PressRecorder(Journal& journal) : _journal(&journal) {}
    void OnPointerDown(Engine::PointerEventData&) override { _journal->push_back("press"); }

private:
    Journal* _journal;
};

// The entry is written after the yield, when the Update timing resumes the coroutine. The journal
// is held by reference across that suspension, so it has to outlive the task.
Engine::AsyncTask<> RecordAfterYield(Journal& journal) {
    co_await Engine::Yield(Engine::FrameTiming::Update);
    journal.push_back("task");
}

Engine::FrameRoutine RecordNextFrame(Journal& journal) {
    co_yield Engine::RoutineWait::NextFrame();
    journal.push_back("routine");
}

// Called for its effect alone: after it the module exists. These creators are plain functions
// without arguments, so their addresses fit the list in CreationOrder.
void CreateScheduler() {
    Engine::AsyncScheduler::Current();
}
void CreateEventSystem() {
    Engine::EventSystem::Current();
}
void CreateRoutines() {
    Engine::FrameRoutineRunner::Current();
}
void CreateStreams() {
    Engine::FrameStreams::Current();
}

struct CreationOrder {
    const char* name;
    std::vector<void (*)()> create;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name as the parameter's
// value.
void PrintTo(const CreationOrder& order, std::ostream* out) {
    *out << order.name;
}

class PhaseTableTest : public ::testing::TestWithParam<CreationOrder> {
protected:
    // Runs once the members are constructed, so the host is there when the modules are created,
    // front to back as the case lists them.
    void SetUp() override {
        for (auto create : GetParam().create) {
            create();
        }
    }

    // Declared before the host and so destroyed after it: whatever the host tears down can still
    // write here.
    Journal journal;
    Testing::EngineHost host;
};

// The deadline of 1.0 has passed once the wall clock moves by 2.0, and the press is reported
// before the step too. Both are handled in that one step, the cancellation first.
TEST_P(PhaseTableTest, InputFiresPassedDeadlinesBeforeDispatchingThePointer) {
    Testing::PointerScene scene;
    Engine::SceneObject* box = scene.Box("A", {0, 0, 0});
    box->AddComponent<PressRecorder>(journal);
    Engine::CancellationTokenSource source;
    source.CancelAfter(1.0);
    auto registration = source.Token().Register([this] { journal.push_back("deadline"); });
    host.AdvanceWallClock(2.0);
    Engine::EventSystem::Current().PointerDown(0, scene.ScreenOf(box));
    host.Step();
    EXPECT_EQ(journal, (Journal{"deadline", "press"}));
}

// The stream handler writes when exactly two entries stand before it. Called ahead of the task or
// the routine it would find 0 or 1 and add nothing, and after its own entry the size is 3, so it
// writes once.
TEST_P(PhaseTableTest, UpdateResumesTasksThenRoutinesThenStreams) {
    auto subscription = Engine::FrameStreams::Current().OnUpdate().Subscribe([this](const int64_t&) {
        if (journal.size() == 2) {
            journal.push_back("stream");
        }
    });
    // Started before the task although expected after it, so the order of starting cannot produce
    // the expected journal.
    Engine::FrameRoutineRunner::Current().Start(RecordNextFrame(journal));
    auto task = RecordAfterYield(journal);
    host.Step();
    EXPECT_EQ(journal, (Journal{"task", "routine", "stream"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCreationOrder, PhaseTableTest,
    ::testing::Values(CreationOrder{"TableOrder", {CreateScheduler, CreateEventSystem, CreateRoutines, CreateStreams}},
                      CreationOrder{"Reversed", {CreateStreams, CreateRoutines, CreateEventSystem, CreateScheduler}}),
    [](const auto& test) { return std::string(test.param.name); });

// Claims the event system's place.
class RivalEventSystem final : public Engine::RuntimeModule {
public:
    Engine::PhaseTable::Slot Slot() const override { return Engine::PhaseTable::Slot::EventSystem; }
};

TEST(PhaseTableSlotTest, ASecondModuleForATakenSlotIsRefused) {
    Testing::EngineHost host;
    CreateEventSystem();
    // The event system already holds the slot, so asking for the rival throws. The lookup after it
    // shows that the refused module was not left registered.
    EXPECT_THROW(host.Runtime().Module<RivalEventSystem>(), std::logic_error);
    EXPECT_EQ(host.Runtime().FindModule<RivalEventSystem>(), nullptr);
}

} // namespace
