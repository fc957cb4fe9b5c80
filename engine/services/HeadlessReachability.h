// The reachability of headless runs and tests: connected, until a test cuts the line.
#pragma once

#include "engine/services/IReachability.h"

namespace Engine {

class HeadlessReachability final : public IReachability {
public:
    bool IsInternetReachable() override { return _reachable; }
    /// Default true.
    void SetReachable(bool reachable) { _reachable = reachable; }

private:
    bool _reachable = true;
};

} // namespace Engine
