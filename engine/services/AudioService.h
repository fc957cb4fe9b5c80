// Where the game finds the audio service: the headless recorder unless a backend installed its
// own. A new runtime puts the recorder back and empties it, so tests start from no calls.
#pragma once

#include "engine/services/HeadlessAudioService.h"
#include "engine/services/IAudioService.h"

namespace Engine {

class AudioService {
public:
    static IAudioService& Current();
    /// Makes `service` current; null goes back to the headless recorder. The caller keeps
    /// `service` alive while it is installed.
    static void Install(IAudioService* service);
    /// The recorder used when no backend service is installed.
    static HeadlessAudioService& Headless();
};

} // namespace Engine
