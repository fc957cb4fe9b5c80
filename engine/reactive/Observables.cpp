/*
 * Builds streams over the frame signals and the routine runner; nothing is wired until someone
 * subscribes, and each subscription keeps its own state. Timer and Interval are one tick-counting
 * stream that differs only in whether it completes after its first value. Timed and routine
 * streams deliver through a sink, which also holds the upstream handle.
 */
#include "engine/reactive/Observables.h"

#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/reactive/FrameStreams.h"

namespace Engine {

namespace {

// Takes a member pointer rather than a signal, so the module is looked up at subscription. Only
// onNext is passed on, as these streams never complete.
Observable<int64_t> FromSignal(const Signal<int64_t>& (FrameStreams::*signal)() const) {
    return Observable<int64_t>([signal](Observer<int64_t> observer) {
        return (FrameStreams::Current().*signal)().Subscribe(std::move(observer.onNext));
    });
}

} // namespace

Observable<int64_t> Observables::EveryUpdate() {
    return FromSignal(&FrameStreams::OnUpdate);
}
Observable<int64_t> Observables::EveryLateUpdate() {
    return FromSignal(&FrameStreams::OnLateUpdate);
}
Observable<int64_t> Observables::EveryFixedUpdate() {
    return FromSignal(&FrameStreams::OnFixedUpdate);
}

Observable<int64_t> Observables::Timer(float seconds, TimeScaleType type) {
    return Timed(seconds, type, false);
}
Observable<int64_t> Observables::Interval(float period, TimeScaleType type) {
    return Timed(period, type, true);
}

Observable<int64_t> Observables::Timed(float seconds, TimeScaleType type, bool repeating) {
    const bool physics = StepsWithPhysics(type);
    return Observable<int64_t>([seconds, type, repeating, physics](Observer<int64_t> observer) {
        auto sink = std::make_shared<OperatorSink<int64_t>>(std::move(observer));
        // Only steps after the subscription count, as for a delay.
        const int64_t start = physics ? Time::FixedStepCount() : Time::FrameCount();
        const FrameStreams& streams = FrameStreams::Current();
        const Signal<int64_t>& ticks = physics ? streams.OnFixedUpdate() : streams.OnUpdate();
        sink->Hold(ticks.Subscribe(
            [sink, seconds, type, repeating, physics, start, elapsed = 0.0, fired = int64_t(0)](int64_t) mutable {
                // Subscribing in frame 10 starts the count at frame 11, even if the signal still
                // fires in frame 10.
                if ((physics ? Time::FixedStepCount() : Time::FrameCount()) <= start) {
                    return;
                }
                elapsed += StepDelta(type);
                if (elapsed + TIME_TOLERANCE < seconds) {
                    return;
                }
                // The overshoot carries over, so an interval does not drift: with period 1 and
                // steps of 0.4, values come at 1.2, 2.0 and 3.2. A tick emits at most one value;
                // what is left of a long step counts toward the next ticks.
                elapsed -= seconds;
                sink->Next(fired++);
                if (!repeating) {
                    sink->Complete();
                }
            }));
        return OperatorSink<int64_t>::HandleFor(sink);
    });
}

Observable<Unit> Observables::FromRoutine(std::function<FrameRoutine()> factory) {
    return Observable<Unit>([factory](Observer<Unit> observer) {
        auto sink = std::make_shared<OperatorSink<Unit>>(std::move(observer));
        // Held weakly so that the finish callback does not keep the sink alive.
        std::weak_ptr<OperatorSink<Unit>> weak = sink;
        RoutineHandle routine = FrameRoutineRunner::Current().Start(factory(), [weak] {
            if (auto live = weak.lock()) {
                live->Next(Unit{});
                live->Complete();
            }
        });
        // The routine may have ended already, since Start runs its first step before returning.
        sink->Hold(routine.AsDisposable());
        return OperatorSink<Unit>::HandleFor(sink);
    });
}

} // namespace Engine
