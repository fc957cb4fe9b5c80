/*
 * Keeps a list of voices and a separate list of per-source pause and mute flags, and sums the
 * voices into a stereo buffer on each Mix. The flags outlive the voices: stopping a source drops
 * its voices but leaves it paused or muted for whatever plays there next.
 */
#include "engine/services/AudioMixer.h"

#include <algorithm>

namespace Engine {

void AudioMixer::PlayOneShot(AudioSourceId source, Samples samples, float volume) {
    if (samples && !samples->empty()) {
        _voices.push_back({source, std::move(samples), 0, std::clamp(volume, 0.f, 1.f), false});
    }
}

void AudioMixer::PlayLoop(AudioSourceId source, Samples samples, float volume) {
    // Runs before the sample check, so null or empty samples still silence the source.
    Stop(source);
    if (samples && !samples->empty()) {
        _voices.push_back({source, std::move(samples), 0, std::clamp(volume, 0.f, 1.f), true});
    }
}

void AudioMixer::Stop(AudioSourceId source) {
    std::erase_if(_voices, [source](const Voice& voice) { return voice.source == source; });
}

void AudioMixer::SetPaused(AudioSourceId source, bool paused) {
    State(source).paused = paused;
}

void AudioMixer::SetMuted(AudioSourceId source, bool muted) {
    State(source).muted = muted;
}

// Adds a default entry on first use. The reference holds only until another entry is added, since
// the vector may reallocate.
AudioMixer::SourceState& AudioMixer::State(AudioSourceId source) {
    auto found = std::find_if(_sources.begin(), _sources.end(),
                              [source](const SourceState& state) { return state.source == source; });
    return found != _sources.end() ? *found : _sources.emplace_back(SourceState{source});
}

AudioMixer::SourceState AudioMixer::StateOf(AudioSourceId source) const {
    auto found = std::find_if(_sources.begin(), _sources.end(),
                              [source](const SourceState& state) { return state.source == source; });
    return found != _sources.end() ? *found : SourceState{source};
}

bool AudioMixer::IsMuted(AudioSourceId source) const {
    return StateOf(source).muted;
}

bool AudioMixer::HasAudibleVoice() const {
    return std::any_of(_voices.begin(), _voices.end(), [this](const Voice& voice) {
        const SourceState state = StateOf(voice.source);
        return !state.paused && !state.muted;
    });
}

bool AudioMixer::MixVoice(Voice& voice, float gain, float* out, size_t frames) const {
    const std::vector<float>& samples = *voice.samples;
    for (size_t i = 0; i < frames * 2; ++i) {
        // Checked before each read, so a loop shorter than the buffer wraps several times in one
        // call.
        if (voice.position >= samples.size()) {
            if (!voice.loop) {
                return false;
            }
            voice.position = 0;
        }
        out[i] += samples[voice.position++] * gain;
    }
    // A one-shot that ends exactly with the buffer is dropped now, not on the next call.
    return voice.loop || voice.position < samples.size();
}

void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.f);
    std::erase_if(_voices, [&](Voice& voice) {
        const SourceState& state = State(voice.source);
        if (state.paused) {
            return false;
        }
        // Muted voices are still mixed, at gain 0, so their position advances and one-shots end on
        // time.
        return !MixVoice(voice, state.muted ? 0.f : voice.volume, out, frames);
    });
    // Clamped only after the voices are summed: 0.8 + 0.7 comes out as 1.
    std::transform(out, out + frames * 2, out, [](float s) { return std::clamp(s, -1.f, 1.f); });
}

} // namespace Engine
