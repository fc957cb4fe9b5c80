// The browser's audio service: the mixer's 48 kHz stereo output played through Web Audio. A
// script processor node asks the game for each block of frames on the page's main thread, the
// thread that also changes the mixer, so no lock is needed. Browsers keep an audio context
// suspended until the player first touches the page; the first pointer, touch or key event
// resumes it. Clips are WAV files from the packed assets, converted once and cached by path.
// The page can read `Module.quillmoorAudio`: the context, and how many frames carried sound.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <emscripten/emscripten.h>

#include "engine/services/AudioMixer.h"
#include "engine/services/IAudioService.h"

namespace Backends::Web {
class WebAudioService;
}

/// The page's audio node asks for each block of `frames` frames through this.
extern "C" EMSCRIPTEN_KEEPALIVE const float* quillmoor_audio_mix(Backends::Web::WebAudioService* service, int frames);

namespace Backends::Web {

class WebAudioService final : public Engine::IAudioService {
public:
    static constexpr int SAMPLE_RATE = 48000;

    WebAudioService();
    ~WebAudioService() override;
    WebAudioService(const WebAudioService&) = delete;
    WebAudioService& operator=(const WebAudioService&) = delete;

    void PlayOneShot(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) override;
    void PlayLoop(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) override;
    void Stop(Engine::AudioSourceId source) override;
    void SetPaused(Engine::AudioSourceId source, bool paused) override;
    void SetMuted(Engine::AudioSourceId source, bool muted) override;

private:
    friend const float* ::quillmoor_audio_mix(WebAudioService* service, int frames);
    /// Mixes the next `frames` frames into the service's buffer and returns it.
    const float* Mix(int frames);
    /// The clip's samples from the cache or its file; null (and a warning, once per file) when
    /// the file cannot be read.
    Engine::AudioMixer::Samples Load(const Engine::AudioClip& clip);

    Engine::AudioMixer _mixer;
    std::vector<float> _block;
    std::vector<std::pair<std::string, Engine::AudioMixer::Samples>> _clips;
};

} // namespace Backends::Web
