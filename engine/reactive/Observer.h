// The two callbacks of one subscription to an Observable: each value, and the end of the stream
// (which not every stream has).
#pragma once

#include <functional>

namespace Engine {

template <class T> struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void Completed() const {
        if (onCompleted) {
            onCompleted();
        }
    }
};

} // namespace Engine
