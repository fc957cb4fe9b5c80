// While one lives, the leak checker of sanitizer builds does not report what is allocated: for
// runs through the system's GL and D-Bus libraries, which keep allocations past exit that none of
// our code owns. Does nothing in other builds.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Testing {

class ForeignAllocationsIgnored {
public:
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocationsIgnored() { __lsan_disable(); }
    ~ForeignAllocationsIgnored() { __lsan_enable(); }
#else
    // User-provided, so a guard held only for its scope is not an unused variable.
    ForeignAllocationsIgnored() {}
    ~ForeignAllocationsIgnored() {}
#endif
    ForeignAllocationsIgnored(const ForeignAllocationsIgnored&) = delete;
    ForeignAllocationsIgnored& operator=(const ForeignAllocationsIgnored&) = delete;
};

} // namespace Testing
