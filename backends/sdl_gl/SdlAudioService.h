// The desktop audio service: one SDL audio device playing 48 kHz stereo float, fed by the mixer.
// The device opens with the first sound that would be heard, so a run that plays nothing, or
// plays only with the sound off, never touches it; ALSA's own messages while SDL looks for a
// sound card are silenced, so a machine without one sees the single warning only.
// Clips are WAV files converted once to the device's format and cached by path. When no device
// can be opened (no sound card, a server that is not running) it stays silent and says so once;
// SDL_AUDIODRIVER=dummy gives a device that plays to nowhere, as the tests use.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/services/AudioMixer.h"
#include "engine/services/IAudioService.h"

namespace Backends::SdlGl {

class SdlAudioService final : public Engine::IAudioService {
public:
    static constexpr int SAMPLE_RATE = 48000;

    SdlAudioService();
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    bool IsOpen() const { return _device != 0; }
    /// The clip's samples in the device's format, from the cache or its WAV file; null (and a
    /// warning, once per file) when the file cannot be read.
    Engine::AudioMixer::Samples Load(const Engine::AudioClip& clip);
    /// Voices playing or paused, for tests and tools.
    size_t VoiceCount();

    void PlayOneShot(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) override;
    void PlayLoop(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) override;
    void Stop(Engine::AudioSourceId source) override;
    void SetPaused(Engine::AudioSourceId source, bool paused) override;
    void SetMuted(Engine::AudioSourceId source, bool muted) override;

private:
    /// Opens the device once something would be heard, trying only once; when no device opens,
    /// everything waiting to be played is dropped.
    void OpenWhenAudible();
    bool Open();
    static void Callback(void* self, Uint8* stream, int bytes);
    /// Runs `change` on the mixer under the device lock, so the callback never mixes while the
    /// mixer changes; without a device there is nothing to play and nothing runs.
    template <class Change> void WithMixer(Change&& change) {
        if (_device == 0) {
            // No callback runs yet: the mixer changes unlocked, and waits for the device.
            if (!_openTried) {
                change(_mixer);
            }
            return;
        }
        SDL_LockAudioDevice(_device);
        change(_mixer);
        SDL_UnlockAudioDevice(_device);
    }
    Engine::AudioMixer::Samples Decode(const std::string& path);

    SDL_AudioDeviceID _device = 0;
    bool _openTried = false;
    Engine::AudioMixer _mixer;
    std::vector<std::pair<std::string, Engine::AudioMixer::Samples>> _clips;
};

} // namespace Backends::SdlGl
