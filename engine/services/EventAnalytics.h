// Where the game finds the event analytics service: the headless recorder unless a run installed
// another (the JSON-lines file of a data folder). A new runtime puts a fresh recorder back.
#pragma once

#include "engine/services/HeadlessEventAnalytics.h"
#include "engine/services/IEventAnalytics.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using EventAnalytics = ServiceSlot<IEventAnalytics, HeadlessEventAnalytics>;

} // namespace Engine
