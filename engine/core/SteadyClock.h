// The real monotonic clock, for the running game.
#pragma once

#include <chrono>

#include "engine/core/IClock.h"

namespace Engine {

class SteadyClock final : public IClock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - _origin).count();
    }
    bool FollowsRealTime() const override { return true; }

private:
    std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

} // namespace Engine
