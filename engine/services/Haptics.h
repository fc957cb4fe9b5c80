// Where the game finds the haptics platform: the headless recorder unless a backend installed its
// own. A new runtime puts a fresh recorder back, so tests start from no calls.
#pragma once

#include "engine/services/HeadlessHaptics.h"
#include "engine/services/IHaptics.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using Haptics = ServiceSlot<IHaptics, HeadlessHaptics>;

} // namespace Engine
