// Declaration of a system's place in the frame: systems run in ascending order (-128 first),
// undeclared ones at 0. A subclass that declares its own order replaces the inherited one.
#pragma once

#include <cstdint>

namespace Bramblekit::Core::ECS {

struct SystemExecutionOrder {
    int8_t executionOrder = 0;
};

} // namespace Bramblekit::Core::ECS
