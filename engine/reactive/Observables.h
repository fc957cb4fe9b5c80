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
            handles->push_back(source.Subscribe([sink](const T& value) { sink->Next(value); }, [sink, open] {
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
    struct ConcatSink {
        std::vector<Observable<T>> sources;
        Observer<T> observer;
        Disposable current;
        size_t next = 0;
        bool stopped = false;
        bool subscribing = false;
        bool endedWhileSubscribing = false;

        // A source that ends inside Subscribe moves on here instead of recursing.
        static void SubscribeNext(const std::shared_ptr<ConcatSink>& sink) {
            do {
                if (sink->next == sink->sources.size()) {
                    sink->stopped = true;
                    sink->observer.Completed();
                    return;
                }
                sink->endedWhileSubscribing = false;
                sink->subscribing = true;
                std::weak_ptr<ConcatSink> weak = sink;
                Disposable handle = sink->sources[sink->next++].Subscribe([weak](const T& value) {
                    if (auto live = weak.lock(); live && !live->stopped) {
                        live->observer.Next(value);
                    }
                }, [weak] {
                    if (auto live = weak.lock(); live && !live->stopped) {
                        if (live->subscribing) {
                            live->endedWhileSubscribing = true;
                        } else {
                            SubscribeNext(live);
                        }
                    }
                });
                sink->subscribing = false;
                if (sink->stopped) {
                    return;
                }
                sink->current = std::move(handle);
            } while (sink->endedWhileSubscribing);
        }
    };
    return Observable<T>([sources](Observer<T> observer) {
        auto sink = std::make_shared<ConcatSink>(ConcatSink{sources, std::move(observer), {}});
        ConcatSink::SubscribeNext(sink);
        return Disposable::Create([sink] {
            sink->stopped = true;
            sink->current.Dispose();
        });
    });
}

} // namespace Engine
