// Where the game finds the progression analytics service: the headless recorder unless a run
// installed another (the JSON-lines file of a data folder). A new runtime puts a fresh one back.
#pragma once

#include "engine/services/HeadlessProgressionAnalytics.h"
#include "engine/services/IProgressionAnalytics.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using ProgressionAnalytics = ServiceSlot<IProgressionAnalytics, HeadlessProgressionAnalytics>;

} // namespace Engine
