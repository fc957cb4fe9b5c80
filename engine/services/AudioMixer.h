// Mixes what the audio sources play into interleaved stereo float frames: one-shot voices that
// end by themselves, looping voices that replace everything else on their source, and per-source
// pause (the voice keeps its place) and mute (the voice plays on silently). Knows nothing of the
// sound card; a backend's audio service calls Mix from its device callback under its device lock.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services/IAudioService.h"

namespace Engine {

class AudioMixer {
public:
    /// Interleaved stereo samples (left, right, left, …) at the mixer's rate.
    using Samples = std::shared_ptr<const std::vector<float>>;

    void PlayOneShot(AudioSourceId source, Samples samples, float volume);
    void PlayLoop(AudioSourceId source, Samples samples, float volume);
    void Stop(AudioSourceId source);
    void SetPaused(AudioSourceId source, bool paused);
    void SetMuted(AudioSourceId source, bool muted);

    /// Writes `frames` stereo frames (2 × frames floats) into `out`, overwriting it.
    void Mix(float* out, size_t frames);
    /// Voices still playing or paused.
    size_t VoiceCount() const { return _voices.size(); }
    bool IsMuted(AudioSourceId source) const;
    /// Whether any voice would be heard now: one on a source neither paused nor muted.
    bool HasAudibleVoice() const;

private:
    struct Voice {
        AudioSourceId source;
        Samples samples;
        size_t position; // next sample
        float volume;
        bool loop;
    };
    struct SourceState {
        AudioSourceId source;
        bool paused = false;
        bool muted = false;
    };

    SourceState& State(AudioSourceId source);
    /// The state of `source`; the default one for a source never changed.
    SourceState StateOf(AudioSourceId source) const;
    /// Adds one voice's next `frames` frames into `out`; false once a one-shot has ended.
    bool MixVoice(Voice& voice, float gain, float* out, size_t frames) const;

    std::vector<Voice> _voices;
    std::vector<SourceState> _sources;
};

} // namespace Engine
