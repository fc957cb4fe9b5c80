// Whether the internet can be reached from this machine right now. Headless runs report it
// reachable unless a test says otherwise; the desktop asks the system for a default route.
#pragma once

namespace Engine {

class IReachability {
public:
    virtual ~IReachability() = default;

    virtual bool IsInternetReachable() = 0;
};

} // namespace Engine
