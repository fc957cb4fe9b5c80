// Factories of streams: every-frame ticks, timers and intervals on the four time bases, a frame
// routine as a stream, and streams combined (merged, or run one after another).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/TimeScaleType.h"
#include "engine/reactive/FrameRoutine.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace Engine {

class Observables {
public:
    /// The frame number in every Update tick.
    static Observable<int64_t> EveryUpdate();
    /// The frame number in every LateUpdate tick.
    static Observable<int64_t> EveryLateUpdate();
    /// The frame number after every physics step.
    static Observable<int64_t> EveryFixedUpdate();

    /// One value (0) once `seconds` have passed on `type`'s clock, then the end.
    static Observable<int64_t> Timer(float seconds, TimeScaleType type = TimeScaleType::NORMAL);
    /// 0, 1, 2, ... each time another `period` has passed on `type`'s clock; never ends.
    static Observable<int64_t> Interval(float period, TimeScaleType type = TimeScaleType::NORMAL);

    /// Runs a fresh routine from `factory` per subscription; one value when it ends, then the end.
    /// Disposing stops the routine.
    static Observable<Unit> FromRoutine(std::function<FrameRoutine()> factory);

    /// Every value of every source; ends when all have ended.
    template <class T> static Observable<T> Merge(std::vector<Observable<T>> sources);
    /// The sources one after another: each is subscribed when the one before it has ended.
    template <class T> static Observable<T> Concat(std::vector<Observable<T>> sources);

private:
    static Observable<int64_t> Timed(float seconds, TimeScaleType type, bool repeating);
};

template <class T> Observable<T> Observables::Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources](Observer<T> observer) {
        auto sink = std::make_shared<OperatorSink<T>>(std::move(observer));
        auto open = std::make_shared<size_t>(sources.size());
        auto handles = std::make_shared<std::vector<Disposable>>();
        for (const Observable<T>& source : sources) {
            handles->push_back(source.Subscribe([sink](const T& value) { sink->Next(value); },
                                                [sink, open] {
                                                    if (--*open == 0) {
                                                        sink->Complete();
                                                    }
                                                }));
        }
        if (sources.empty()) {
            sink->Complete();
        }
        sink->Hold(Disposable::Create([handles] { handles->clear(); }));
        return OperatorSink<T>::HandleFor(sink);
    });
}

template <class T> Observable<T> Observables::Concat(std::vector<Observable<T>> sources) {
    return Observable<T>::Sequence([sources = std::move(sources)](size_t index) {
        return index < sources.size() ? std::optional<Observable<T>>(sources[index]) : std::nullopt;
    });
}

} // namespace Engine
