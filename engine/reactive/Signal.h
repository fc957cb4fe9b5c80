// An event stream without a current value: `Execute` fires it, `Subscribe` registers a handler
// and returns its handle. `Signal<T>` carries a payload, `Signal<>` none. Handlers run in
// subscription order with the re-entrancy rules of SubscriberList; a signal that is destroyed
// (even by one of its own handlers, which then finish their dispatch) leaves its handles inert.
#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/SubscriberList.h"
#include "engine/reactive/Unit.h"

namespace Engine {

template <class T = void> class Signal {
public:
    using Handler = std::function<void(const T&)>;

    Signal() : _list(std::make_shared<SubscriberList<const T&>>()) {}
    ~Signal() { SubscriberList<const T&>::Release(std::move(_list)); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Execute(const T& value) { _list->Dispatch(value); }
    Disposable Subscribe(Handler handler) const { return _list->Add(std::move(handler)); }
    size_t SubscriberCount() const { return _list->Count(); }

    /// The signal as a stream; subscribing after the signal is gone gives an inert handle.
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr(_list)](Observer<T> observer) {
            auto list = weak.lock();
            return list ? list->Add(std::move(observer.onNext)) : Disposable();
        });
    }

private:
    std::shared_ptr<SubscriberList<const T&>> _list;
};

template <> class Signal<void> {
public:
    using Handler = std::function<void()>;

    Signal() : _list(std::make_shared<SubscriberList<>>()) {}
    ~Signal() { SubscriberList<>::Release(std::move(_list)); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Execute() { _list->Dispatch(); }
    Disposable Subscribe(Handler handler) const { return _list->Add(std::move(handler)); }
    size_t SubscriberCount() const { return _list->Count(); }

    /// The signal as a stream of Unit values.
    Observable<Unit> AsObservable() const {
        return Observable<Unit>([weak = std::weak_ptr(_list)](Observer<Unit> observer) {
            auto list = weak.lock();
            return list ? list->Add([onNext = std::move(observer.onNext)] { onNext(Unit{}); }) : Disposable();
        });
    }

private:
    std::shared_ptr<SubscriberList<>> _list;
};

} // namespace Engine
