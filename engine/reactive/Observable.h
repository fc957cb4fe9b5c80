// A stream of values that starts when subscribed: a subscribe function that wires an observer
// to a source and returns the handle that ends it. Signals and observable values convert to it;
// the operators (Filter, Map, First, Skip, DistinctUntilChanged, ThrottleFirst, Repeat) build new
// streams on top. Factories for frame, timer, routine and combined streams are in Observables.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/TimeScaleType.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/OperatorSink.h"

namespace Engine {

template <class T> class Observable {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const { return _subscribe(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }
    /// For streams whose values do not matter (Unit streams, ticks).
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, const T&>) Disposable
        Subscribe(F onNext, std::function<void()> onCompleted = {})
    const {
        return Subscribe([onNext = std::move(onNext)](const T&) mutable { onNext(); }, std::move(onCompleted));
    }

    /// Values for which `predicate` holds.
    Observable Filter(std::function<bool(const T&)> predicate) const;
    /// Each value passed through `map`.
    template <class F> auto Map(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    /// The first value, then the end of the stream.
    Observable First() const;
    /// Every value after the first `count`.
    Observable Skip(int count) const;
    /// Values that differ from the one passed before them.
    Observable DistinctUntilChanged() const requires std::equality_comparable<T>;
    /// A value passes, then every value for the next `seconds` on `type`'s clock is dropped.
    Observable ThrottleFirst(float seconds, TimeScaleType type = TimeScaleType::NORMAL) const;
    /// Subscribes again each time the stream ends; never ends itself.
    Observable Repeat() const;

    /// The streams `sourceAt(0)`, `sourceAt(1)`, … one after another, each subscribed when the
    /// one before it ends; ends when `sourceAt` gives none. Concat and Repeat are built on it.
    static Observable Sequence(std::function<std::optional<Observable>(size_t index)> sourceAt);

private:
    /// A stream fed by `onNext(sink, value)` from this stream; the end passes through. Each
    /// subscription gets its own copy of `onNext`, so state it captures is per subscription.
    template <class U, class OnNext> Observable<U> Pipe(OnNext onNext) const;

    SubscribeFunction _subscribe;
};

template <class T> template <class U, class OnNext> Observable<U> Observable<T>::Pipe(OnNext onNext) const {
    return Observable<U>([source = *this, onNext](Observer<U> observer) mutable {
        auto sink = std::make_shared<OperatorSink<U>>(std::move(observer));
        sink->Hold(source.Subscribe([sink, onNext](const T& value) mutable { onNext(*sink, value); },
                                    [sink] { sink->Complete(); }));
        return OperatorSink<U>::HandleFor(sink);
    });
}

template <class T> Observable<T> Observable<T>::Filter(std::function<bool(const T&)> predicate) const {
    return Pipe<T>([predicate = std::move(predicate)](OperatorSink<T>& sink, const T& value) {
        if (predicate(value)) {
            sink.Next(value);
        }
    });
}

template <class T>
template <class F>
auto Observable<T>::Map(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Pipe<U>([map = std::move(map)](OperatorSink<U>& sink, const T& value) mutable { sink.Next(map(value)); });
}

template <class T> Observable<T> Observable<T>::First() const {
    return Pipe<T>([](OperatorSink<T>& sink, const T& value) {
        sink.Next(value);
        sink.Complete();
    });
}

template <class T> Observable<T> Observable<T>::Skip(int count) const {
    return Pipe<T>([left = count](OperatorSink<T>& sink, const T& value) mutable {
        if (left > 0) {
            --left;
        } else {
            sink.Next(value);
        }
    });
}

template <class T> Observable<T> Observable<T>::DistinctUntilChanged() const requires std::equality_comparable<T> {
    return Pipe<T>([last = std::optional<T>()](OperatorSink<T>& sink, const T& value) mutable {
        if (!last || !(*last == value)) {
            last = value;
            sink.Next(value);
        }
    });
}

template <class T> Observable<T> Observable<T>::ThrottleFirst(float seconds, TimeScaleType type) const {
    return Pipe<T>([seconds, type, opensAt = std::optional<double>()](OperatorSink<T>& sink, const T& value) mutable {
        const double now = ElapsedTime(type);
        if (!opensAt || now + TIME_TOLERANCE >= *opensAt) {
            opensAt = now + seconds;
            sink.Next(value);
        }
    });
}

template <class T> Observable<T> Observable<T>::Repeat() const {
    return Sequence([source = *this](size_t) { return std::optional<Observable>(source); });
}

template <class T>
Observable<T> Observable<T>::Sequence(std::function<std::optional<Observable>(size_t index)> sourceAt) {
    struct SequenceSink {
        std::function<std::optional<Observable>(size_t)> sourceAt;
        Observer<T> observer;
        Disposable current;
        size_t next = 0;
        bool stopped = false;
        bool subscribing = false;
        bool endedWhileSubscribing = false;

        // A source that ends inside Subscribe moves on here instead of recursing.
        static void SubscribeNext(const std::shared_ptr<SequenceSink>& sink) {
            do {
                std::optional<Observable> source = sink->sourceAt(sink->next++);
                if (!source) {
                    sink->stopped = true;
                    sink->observer.Completed();
                    return;
                }
                sink->endedWhileSubscribing = false;
                sink->subscribing = true;
                std::weak_ptr<SequenceSink> weak = sink;
                Disposable handle = source->Subscribe(
                    [weak](const T& value) {
                        if (auto live = weak.lock(); live && !live->stopped) {
                            live->observer.Next(value);
                        }
                    },
                    [weak] {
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
    return Observable<T>([sourceAt = std::move(sourceAt)](Observer<T> observer) {
        auto sink = std::make_shared<SequenceSink>(SequenceSink{sourceAt, std::move(observer), {}});
        SequenceSink::SubscribeNext(sink);
        // The downstream handle owns the sink; the upstream callbacks only see it weakly.
        return Disposable::Create([sink] {
            sink->stopped = true;
            sink->current.Dispose();
        });
    });
}

} // namespace Engine
