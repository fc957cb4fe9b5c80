#include "backends/web/WebAudioService.h"

#include <emscripten/emscripten.h>

#include "engine/core/Logger.h"
#include "engine/services/WavDecoder.h"

namespace Backends::Web {

namespace {
constexpr int CHANNELS = 2;
// Frames per block the browser asks for: about 85 ms at 48 kHz, short enough for a click to
// follow the tap, long enough that a busy frame does not starve the output.
constexpr int BLOCK_FRAMES = 4096;

// JavaScript, which the formatter would break.
// clang-format off
EM_JS(void, OpenAudio, (void* service, int rate, int blockFrames), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return;
    }
    var context = new Context({sampleRate: rate});
    var node = context.createScriptProcessor(blockFrames, 0, 2);
    var audio = {context: context, framesHeard: 0, node: node, resumed: false};
    node.onaudioprocess = function(event) {
        var output = event.outputBuffer;
        var frames = output.length;
        var mixed = new Float32Array(wasmMemory.buffer, _quillmoor_audio_mix(service, frames), frames * 2);
        var left = output.getChannelData(0);
        var right = output.getChannelData(1);
        for (var i = 0; i < frames; ++i) {
            left[i] = mixed[2 * i];
            right[i] = mixed[2 * i + 1];
            if (left[i] !== 0 || right[i] !== 0) {
                ++audio.framesHeard;
            }
        }
    };
    node.connect(context.destination);
    // A touch lets a page play sound only once it ends; a mouse button or key when pressed.
    var gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
    var resume = function() {
        audio.resumed = true;
        context.resume().then(function() {
            gestures.forEach(function(kind) { window.removeEventListener(kind, resume, true); });
        });
    };
    gestures.forEach(function(kind) { window.addEventListener(kind, resume, true); });
    Module.quillmoorAudio = audio;
});

// Whether the player has touched the page, so the context runs or is about to.
EM_JS(bool, IsAudioResumed, (), {
    return !!Module.quillmoorAudio && Module.quillmoorAudio.resumed;
});

EM_JS(void, CloseAudio, (), {
    var audio = Module.quillmoorAudio;
    if (audio) {
        audio.node.onaudioprocess = null;
        audio.node.disconnect();
        audio.context.close();
    }
});
// clang-format on
} // namespace

} // namespace Backends::Web

const float* quillmoor_audio_mix(Backends::Web::WebAudioService* service, int frames) {
    return service->Mix(frames);
}

namespace Backends::Web {

WebAudioService::WebAudioService() {
    OpenAudio(this, SAMPLE_RATE, BLOCK_FRAMES);
}

WebAudioService::~WebAudioService() {
    CloseAudio();
}

const float* WebAudioService::Mix(int frames) {
    _block.resize(size_t(frames) * CHANNELS);
    _mixer.Mix(_block.data(), size_t(frames));
    return _block.data();
}

Engine::AudioMixer::Samples WebAudioService::Load(const Engine::AudioClip& clip) {
    for (const auto& [path, samples] : _clips) {
        if (path == clip.path) {
            return samples;
        }
    }
    std::string error;
    Engine::AudioMixer::Samples samples = Engine::WavDecoder::Load(clip.path, SAMPLE_RATE, error);
    if (!samples) {
        Engine::Logger::Warning("the sound '" + clip.name + "' cannot be read from '" + clip.path + "' (" + error +
                                ")");
    }
    _clips.emplace_back(clip.path, samples);
    return samples;
}

void WebAudioService::PlayOneShot(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) {
    // Until the player first touches the page nothing is heard; a one-shot kept until then would
    // only pile up (a page playing itself may never be touched).
    if (!IsAudioResumed()) {
        return;
    }
    _mixer.PlayOneShot(source, Load(clip), volume);
}

void WebAudioService::PlayLoop(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) {
    _mixer.PlayLoop(source, Load(clip), volume);
}

void WebAudioService::Stop(Engine::AudioSourceId source) {
    _mixer.Stop(source);
}

void WebAudioService::SetPaused(Engine::AudioSourceId source, bool paused) {
    _mixer.SetPaused(source, paused);
}

void WebAudioService::SetMuted(Engine::AudioSourceId source, bool muted) {
    _mixer.SetMuted(source, muted);
}

} // namespace Backends::Web
