// A wall clock that moves only when told to; tests step it explicitly.
#pragma once

#include "engine/core/IClock.h"

namespace Engine {

class ManualClock final : public IClock {
public:
    double Now() const override { return _now; }
    bool FollowsRealTime() const override { return false; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

} // namespace Engine
