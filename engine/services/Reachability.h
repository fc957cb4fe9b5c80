// Where code finds the internet reachability check: the headless one unless a backend installed
// its own, and afresh in every new runtime.
#pragma once

#include "engine/services/HeadlessReachability.h"
#include "engine/services/IReachability.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using Reachability = ServiceSlot<IReachability, HeadlessReachability>;

} // namespace Engine
