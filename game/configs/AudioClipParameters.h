// One configured sound: the clip and the volume it plays at.
#pragma once

#include "engine/services/AudioClip.h"

namespace Quillmoor::Configs {

struct AudioClipParameters {
    /// Its path is relative to the configuration file's folder (SoundsConfig::Resolved). An
    /// empty path is a missing clip. Default empty.
    Engine::AudioClip Clip;
    /// 0..1. Default 1.
    float Volume = 1.f;
};

} // namespace Quillmoor::Configs
