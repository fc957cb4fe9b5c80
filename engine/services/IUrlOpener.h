// Opening a web address outside the game (a store page, say), as the game sees it. The desktop
// backend hands the address to the system's browser; the headless one only records it.
#pragma once

#include <string>

namespace Engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Asks the platform to show `url`; returns at once, nothing waits for the page.
    virtual void Open(const std::string& url) = 0;
};

} // namespace Engine
