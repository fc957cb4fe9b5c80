/*
 * Forwards playback to whichever audio service is current, under an id drawn from a counter at
 * construction. The service is looked up afresh in each method that needs it, so no reference to a
 * replaced one is kept.
 */
#include "engine/services/AudioSource.h"

#include <algorithm>

#include "engine/services/AudioService.h"

namespace Engine {

namespace {
AudioSourceId NextSource() {
    static AudioSourceId next = AudioSource::FIRST_SOURCE;
    return next++;
}
} // namespace

AudioSource::AudioSource() : _source(NextSource()) {}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AudioService::Current().SetMuted(_source, mute);
}

void AudioSource::Play() {
    IAudioService& audio = AudioService::Current();
    if (_loop) {
        audio.PlayLoop(_source, _clip, _volume); // replaces what the source plays
    } else {
        audio.Stop(_source);
        audio.PlayOneShot(_source, _clip, _volume);
    }
    // In AudioMixer the pause flag survives Stop, so without this a clip started after Pause would
    // stay silent.
    audio.SetPaused(_source, false);
    _playing = true;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    IAudioService& audio = AudioService::Current();
    // A source volume of 0.5 at scale 0.5 plays at 0.25.
    audio.PlayOneShot(_source, clip, _volume * std::clamp(volumeScale, 0.f, 1.f));
    audio.SetPaused(_source, false);
    _playing = true;
}

void AudioSource::Pause() {
    AudioService::Current().SetPaused(_source, true);
}

void AudioSource::UnPause() {
    AudioService::Current().SetPaused(_source, false);
}

void AudioSource::Stop() {
    // OnDisable also comes here, so a source that never started makes no service call.
    if (_playing) {
        AudioService::Current().Stop(_source);
        _playing = false;
    }
}

} // namespace Engine
