// Awaitable that goes on once a condition holds: tested at once, then once per tick of the
// chosen timing.
#pragma once

#include <functional>

#include "engine/async/ScheduledWait.h"

namespace Engine {

class WaitUntilAwaiter final : public ScheduledWait {
public:
    WaitUntilAwaiter(std::function<bool()> predicate, FrameTiming timing, CancellationToken token)
        : ScheduledWait(timing, std::move(token)), _predicate(std::move(predicate)) {}

protected:
    bool IsReadyNow() override { return _predicate(); }
    bool Poll() override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, FrameTiming timing = FrameTiming::Update,
                                  CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(predicate), timing, std::move(token));
}

} // namespace Engine
