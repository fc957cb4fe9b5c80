// A source of wall-clock seconds. Nothing in the engine reads the system clock directly, so
// tests can drive wall-clock time-outs with a manual clock.
#pragma once

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
    /// Whether the clock moves with real time (rather than when told to).
    virtual bool FollowsRealTime() const = 0;
};

} // namespace Engine
