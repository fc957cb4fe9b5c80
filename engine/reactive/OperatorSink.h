// The state one operator subscription keeps: the downstream observer, the upstream handle, and
// whether it has stopped. Shared by the callbacks given upstream and the handle given downstream;
// stopping breaks the reference cycle between them.
#pragma once

#include <memory>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace Engine {

template <class T> class OperatorSink final {
public:
    explicit OperatorSink(Observer<T> observer) : _observer(std::move(observer)) {}

    bool IsStopped() const { return _stopped; }
    void Next(const T& value) const {
        if (!_stopped) {
            _observer.Next(value);
        }
    }
    /// Ends the stream downstream and lets go of the upstream.
    void Complete() {
        if (!_stopped) {
            Stop();
            _observer.Completed();
        }
    }
    void Stop() {
        _stopped = true;
        _upstream.Dispose();
    }
    /// Keeps the upstream handle; an upstream that already stopped us is let go at once.
    void Hold(Disposable upstream) {
        if (_stopped) {
            upstream.Dispose();
        } else {
            _upstream = std::move(upstream);
        }
    }

    /// The handle handed downstream: disposing it stops the sink.
    static Disposable HandleFor(const std::shared_ptr<OperatorSink>& sink) {
        return Disposable::Create([sink] { sink->Stop(); });
    }

private:
    Observer<T> _observer;
    Disposable _upstream;
    bool _stopped = false;
};

} // namespace Engine
