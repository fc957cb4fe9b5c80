// Stream operators and stream factories: values passed, ends, and what disposing stops.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/Signal.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Disposable;
using Engine::Observable;
using Engine::Observables;
using Engine::TimeScaleType;

// Collects what a subscription saw; "end" marks the end of the stream.
template <class T> class Recorder {
public:
    // The callbacks point at this recorder, so it must outlive the subscription. The tests declare
    // it before the handle, which is therefore destroyed first.
    Disposable Watch(const Observable<T>& stream) {
        return stream.Subscribe([this](const T& value) { seen.push_back(Engine::ToText(value)); },
                                [this] { seen.push_back("end"); });
    }
    std::vector<std::string> seen;
};

struct OperatorCase {
    const char* name;
    // Builds the operator chain on the given source, so that one test body can serve every case.
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> input;
    std::vector<std::string> expected;
};

void PrintTo(const OperatorCase& c, std::ostream* out) {
    *out << c.name;
}

class OperatorTest : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorTest, PassesTheExpectedValues) {
    const OperatorCase& c = GetParam();
    Engine::Signal<int> source;
    Recorder<int> recorder;
    // The handle has to be kept: dropping it would end the subscription before the first value.
    Disposable watch = recorder.Watch(c.apply(source.AsObservable()));

    for (int value : c.input) {
        source.Execute(value);
    }

    EXPECT_EQ(recorder.seen, c.expected);
}

// Inputs go on past the point of interest: First gets 6 and 7 after it has ended and must pass
// neither on. DistinctUntilChanged compares only with the previous value, so the last 1 passes
// again after the 2s. In SkipThenFirst the skipped 1 does not count as the first value.
INSTANTIATE_TEST_SUITE_P(
    Operators, OperatorTest,
    ::testing::Values(
        OperatorCase{"Filter",
                     [](const Observable<int>& s) { return s.Filter([](int v) { return v % 2 == 0; }); },
                     {1, 2, 3, 4},
                     {"2", "4"}},
        OperatorCase{
            "Map", [](const Observable<int>& s) { return s.Map([](int v) { return v * 10; }); }, {1, 2}, {"10", "20"}},
        OperatorCase{"First", [](const Observable<int>& s) { return s.First(); }, {5, 6, 7}, {"5", "end"}},
        OperatorCase{"Skip", [](const Observable<int>& s) { return s.Skip(2); }, {1, 2, 3, 4}, {"3", "4"}},
        OperatorCase{"DistinctUntilChanged",
                     [](const Observable<int>& s) { return s.DistinctUntilChanged(); },
                     {1, 1, 2, 2, 1},
                     {"1", "2", "1"}},
        OperatorCase{
            "SkipThenFirst", [](const Observable<int>& s) { return s.Skip(1).First(); }, {1, 2, 3}, {"2", "end"}}),
    [](const ::testing::TestParamInfo<OperatorCase>& param) { return std::string(param.param.name); });

TEST(ObservableTest, FirstLetsGoOfItsSourceAfterTheFirstValue) {
    Engine::Signal<int> source;
    Recorder<int> recorder;
    Disposable watch = recorder.Watch(source.AsObservable().First());
    ASSERT_EQ(source.SubscriberCount(), 1u);

    source.Execute(1);

    // The handle is still held here, so the stream itself gave up its source when it ended.
    EXPECT_EQ(source.SubscriberCount(), 0u);
}

TEST(ObservableTest, FirstOfAnObservableValueTakesTheReplayedValue) {
    Engine::ObservableValue<int> value(4);
    Recorder<int> recorder;
    // The current value 4 arrives during Subscribe, so First ends before the handle has even been
    // returned. It must still let go of the source, or the 5 below would find a subscriber left.
    Disposable watch = recorder.Watch(value.AsObservable().First());
    value.SetValue(5);

    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"4", "end"}));
    EXPECT_EQ(value.SubscriberCount(), 0u);
}

TEST(ObservableTest, EachSubscriptionKeepsItsOwnOperatorState) {
    Engine::Signal<int> source;
    Observable<int> skipped = source.AsObservable().Skip(1);
    Recorder<int> early;
    Recorder<int> late;
    Disposable a = early.Watch(skipped);
    source.Execute(1);
    // Joins after 1 has passed, so its own count starts fresh and it skips 2. A count shared
    // through the stream would have let 2 through.
    Disposable b = late.Watch(skipped);
    source.Execute(2);
    source.Execute(3);

    EXPECT_EQ(early.seen, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(late.seen, (std::vector<std::string>{"3"}));
}

TEST(ObservableTest, DisposingStopsTheValues) {
    Engine::Signal<> source;
    int count = 0;
    Disposable watch = source.AsObservable().Map([](Engine::Unit) { return 1; }).Subscribe([&](int v) { count += v; });
    source.Execute();
    watch.Dispose();
    // Sent after the disposal. If it still got through, the sum would be 2.
    source.Execute();

    EXPECT_EQ(count, 1);
    EXPECT_EQ(source.SubscriberCount(), 0u);
}

TEST(ObservableTest, MergeEndsWhenEverySourceHasEnded) {
    Engine::Signal<int> left;
    Engine::Signal<int> right;
    Recorder<int> recorder;
    Disposable watch =
        recorder.Watch(Observables::Merge<int>({left.AsObservable().First(), right.AsObservable().First()}));

    // Ends the right source only. The merged stream must stay open for the left one, so no end may
    // stand between 2 and 1.
    right.Execute(2);
    left.Execute(1);
    // The left source has ended by now, so this value is dropped.
    left.Execute(3);

    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"2", "1", "end"}));
}

class TimedStreamTest : public ::testing::Test {
protected:
    // Frames of 0.2 s, from which the tests below work out when their times are reached.
    Testing::EngineHost host{0.2f};
};

TEST_F(TimedStreamTest, ThrottleFirstDropsValuesInsideItsWindow) {
    Engine::Signal<int> clicks;
    Recorder<int> recorder;
    Disposable watch = recorder.Watch(clicks.AsObservable().ThrottleFirst(0.5f));

    clicks.Execute(1); // passes, window open until 0.5 s
    clicks.Execute(2);
    host.Step(2); // 0.4 s
    clicks.Execute(3);
    host.Step(); // 0.6 s
    // The first window closed at 0.5 s, so this value passes at 0.6 s and opens a new one, which
    // swallows the 5.
    clicks.Execute(4);
    clicks.Execute(5);

    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1", "4"}));
}

TEST_F(TimedStreamTest, UnscaledThrottleReopensWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.f);
    Engine::Signal<int> clicks;
    Recorder<int> scaled;
    Recorder<int> unscaled;
    Disposable a = scaled.Watch(clicks.AsObservable().ThrottleFirst(0.3f, TimeScaleType::NORMAL));
    Disposable b = unscaled.Watch(clicks.AsObservable().ThrottleFirst(0.3f, TimeScaleType::UNSCALED));

    clicks.Execute(1);
    // Takes 0.4 s of unscaled time, beyond the 0.3 s window, while scaled time stays at zero and
    // its window never closes.
    host.Step(2);
    clicks.Execute(2);

    EXPECT_EQ(scaled.seen, (std::vector<std::string>{"1"}));
    EXPECT_EQ(unscaled.seen, (std::vector<std::string>{"1", "2"}));
}

TEST_F(TimedStreamTest, TimerFiresOnceAfterItsTimeAndEnds) {
    Recorder<int64_t> recorder;
    Disposable watch = recorder.Watch(Observables::Timer(0.5f));

    // 0.4 s, still short of 0.5 s. The third frame reaches 0.6 s and fires, late by the rest of
    // that frame.
    host.Step(2);
    EXPECT_TRUE(recorder.seen.empty());
    host.Step();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"0", "end"}));
}

TEST_F(TimedStreamTest, IntervalTicksOnItsTimeBase) {
    Engine::Time::SetTimeScale(0.f);
    Recorder<int64_t> scaled;
    Recorder<int64_t> unscaled;
    Disposable a = scaled.Watch(Observables::Interval(0.4f));
    Disposable b = unscaled.Watch(Observables::Interval(0.4f, TimeScaleType::UNSCALED));

    // One second of unscaled time. Ticks fall at 0.4 s and 0.8 s, numbered from 0, and the third
    // would need 1.2 s.
    host.Step(5);

    EXPECT_TRUE(scaled.seen.empty());
    EXPECT_EQ(unscaled.seen, (std::vector<std::string>{"0", "1"}));
}

TEST_F(TimedStreamTest, FixedTimerCountsPhysicsSteps) {
    Recorder<int64_t> recorder;
    // 0.1 s is five physics steps of 0.02 s, so the timer is due inside the third frame, not at a
    // frame boundary.
    Disposable watch = recorder.Watch(Observables::Timer(0.1f, TimeScaleType::FIXED));

    host.Step(1, 0.04f); // 2 steps
    host.Step(1, 0.04f); // 4 steps
    EXPECT_TRUE(recorder.seen.empty());
    host.Step(1, 0.04f); // 6 steps
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"0", "end"}));
}

TEST_F(TimedStreamTest, EveryFrameStreamsTickInTheirPhase) {
    std::vector<std::string> trace;
    // Subscribed before the update stream on purpose: the trace then shows that the phase of the
    // frame decides the order, not the order of subscription.
    Disposable late = Observables::EveryLateUpdate().Subscribe(
        [&](int64_t frame) { trace.push_back("late " + Engine::ToText(frame)); });
    Disposable update = Observables::EveryUpdate().Subscribe(
        [&](int64_t frame) { trace.push_back("update " + Engine::ToText(frame)); });

    host.Step(2);

    EXPECT_EQ(trace, (std::vector<std::string>{"update 1", "late 1", "update 2", "late 2"}));
}

// The name is taken by value because the routine outlives the call that made it. A reference to
// the caller's temporary string would dangle after the first wait.
Engine::FrameRoutine Mark(std::vector<std::string>& trace, std::string name, int frames) {
    trace.push_back(name + " start " + Engine::ToText(Engine::Time::FrameCount()));
    for (int i = 0; i < frames; ++i) {
        co_yield Engine::RoutineWait::NextFrame();
    }
    trace.push_back(name + " end " + Engine::ToText(Engine::Time::FrameCount()));
}

TEST_F(TimedStreamTest, RoutineStreamsRunOneAfterAnother) {
    std::vector<std::string> trace;
    // The stream gets a function that makes the routine, not a routine, so nothing runs until
    // something subscribes.
    Observable<Engine::Unit> a = Observables::FromRoutine([&] { return Mark(trace, "a", 1); });
    Observable<Engine::Unit> b = Observables::FromRoutine([&] { return Mark(trace, "b", 2); });
    int ends = 0;
    // Subscribing starts the first routine at once, in frame 0, which is why the trace begins
    // there.
    Disposable watch = Observables::Concat<Engine::Unit>({a, b}).Subscribe([] {}, [&] { ++ends; });

    host.Step(4);

    // The second routine starts in the very frame in which the first ends, and its two waits then
    // carry it from frame 1 to frame 3.
    EXPECT_EQ(trace, (std::vector<std::string>{"a start 0", "a end 1", "b start 1", "b end 3"}));
    // The end of the first routine is not passed on. Only the last one ends the joined stream.
    EXPECT_EQ(ends, 1);
}

TEST_F(TimedStreamTest, RepeatRunsTheRoutineAgainEachTimeItEnds) {
    std::vector<std::string> trace;
    int values = 0;
    Disposable watch =
        Observables::FromRoutine([&] { return Mark(trace, "r", 1); }).Repeat().Subscribe([&] { ++values; });

    host.Step(3);
    watch.Dispose();
    // Frames after the disposal, in which a routine still running would add an end line and a
    // further value.
    host.Step(3);

    // Each run gives one value when it ends, in frames 1, 2 and 3.
    EXPECT_EQ(values, 3);
    EXPECT_EQ(trace.size(), 7u); // three full runs and the start of the fourth, stopped by Dispose
}

} // namespace
