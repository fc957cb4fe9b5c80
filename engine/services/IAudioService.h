// The audio platform the game plays through: numbered sources (the game uses one for sounds and
// one for music) that play clips once or in a loop, and that can be paused, muted and stopped.
// The headless service records the calls; the desktop backend mixes them on the sound card.
#pragma once

#include "engine/services/AudioClip.h"

namespace Engine {

/// A source chosen by the caller; sources need no creating.
using AudioSourceId = int;

class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Plays `clip` once on `source` at `volume` (0..1), over whatever the source already plays.
    virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) = 0;
    /// Replaces everything `source` plays by `clip`, repeated until the source is stopped.
    virtual void PlayLoop(AudioSourceId source, const AudioClip& clip, float volume) = 0;
    /// Ends everything `source` plays.
    virtual void Stop(AudioSourceId source) = 0;
    /// A paused source keeps its place and goes on where it was when resumed.
    virtual void SetPaused(AudioSourceId source, bool paused) = 0;
    /// A muted source goes on playing silently.
    virtual void SetMuted(AudioSourceId source, bool muted) = 0;
};

} // namespace Engine
