// Where the game finds the audio service: the headless recorder unless a backend installed its
// own. A new runtime puts a fresh recorder back, so tests start from no calls.
#pragma once

#include "engine/services/HeadlessAudioService.h"
#include "engine/services/IAudioService.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using AudioService = ServiceSlot<IAudioService, HeadlessAudioService>;

} // namespace Engine
