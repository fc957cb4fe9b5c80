// Leaves what is allocated while it lives out of the leak check in a sanitizer build. The GL
// driver and SDL's video probing leave small allocations behind in libraries that are unloaded
// before the leak check, which then cannot say whose they are; tests that open a GL context keep
// those out of the check. In other builds it does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Testing {

#if defined(__SANITIZE_ADDRESS__)
using LeakCheckPause = __lsan::ScopedDisabler;
#else
struct LeakCheckPause {};
#endif

} // namespace Testing
