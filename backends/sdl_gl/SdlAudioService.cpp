/*
 * Passes play, stop, pause and mute requests to a mixer, which SDL's audio thread drains through
 * Callback. Until a device is open the mixer simply collects the requests; each call that could
 * make something audible ends in OpenWhenAudible, which makes the single attempt to open one. Once
 * a device exists, changes go through WithMixer's lock. Clips are decoded on first use and kept,
 * failures included.
 */
#include "backends/sdl_gl/SdlAudioService.h"

#include <cstring>

#include "engine/core/Logger.h"

namespace Backends::SdlGl {

namespace {
constexpr int CHANNELS = 2;
// At 48000 frames a second, 1024 frames are about 21 ms of sound per callback.
constexpr Uint16 DEVICE_BUFFER_FRAMES = 1024;

// ALSA's error handler takes printf-style arguments; this one drops them all.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Silences the ALSA library's own lines, which it prints straight to stderr while SDL probes
/// for a sound card. ALSA is looked up at run time: a machine without it needs nothing.
void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // The library stays loaded for the process, as SDL's own ALSA driver keeps it too.
    static void* library = SDL_LoadObject("libasound.so.2");
    if (library == nullptr) {
        // Clears the failed lookup's message, so it cannot turn up in a later SDL_GetError report.
        SDL_ClearError();
        return;
    }
    auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(library, "snd_lib_error_set_handler"));
    if (set != nullptr) {
        set(&DropAlsaMessage);
    }
}
} // namespace

SdlAudioService::SdlAudioService() = default;

void SdlAudioService::OpenWhenAudible() {
    // The device test comes first, so the mixer is read without the lock only while no callback
    // can be running.
    if (_device != 0 || _openTried || !_mixer.HasAudibleVoice()) {
        return;
    }
    _openTried = true;
    if (!Open()) {
        // A fresh mixer drops the waiting voices. From here on WithMixer runs nothing, as the
        // attempt was made and there is no device.
        _mixer = Engine::AudioMixer();
    }
}

bool SdlAudioService::Open() {
    // Has to come before the audio subsystem starts, since that is when SDL probes the sound
    // cards.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Logger::Warning(std::string("no sound: the audio system does not start (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = CHANNELS;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = &SdlAudioService::Callback;
    wanted.userdata = this;
    // Without allowed changes SDL converts for us, so the mixer's format is the device's.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        Engine::Logger::Warning(std::string("no sound: no audio device opens (") + SDL_GetError() + ")");
        // Balances the init above; the destructor does so only when a device was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused, so the callback starts only now.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

SdlAudioService::~SdlAudioService() {
    if (_device != 0) {
        // Closing ends the callbacks before the mixer member is destroyed.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioService::Callback(void* self, Uint8* stream, int bytes) {
    auto* service = static_cast<SdlAudioService*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes ask for 1024 frames.
    service->_mixer.Mix(reinterpret_cast<float*>(stream), size_t(bytes) / (sizeof(float) * CHANNELS));
}

Engine::AudioMixer::Samples SdlAudioService::Load(const Engine::AudioClip& clip) {
    // A null entry from an earlier failure matches too, so an unreadable file is neither opened
    // nor reported again.
    for (const auto& [path, samples] : _clips) {
        if (path == clip.path) {
            return samples;
        }
    }
    Engine::AudioMixer::Samples samples = Decode(clip.path);
    if (!samples) {
        Engine::Logger::Warning("the sound '" + clip.name + "' cannot be read from '" + clip.path + "' (" +
                                SDL_GetError() + ")");
    }
    _clips.emplace_back(clip.path, samples);
    return samples;
}

Engine::AudioMixer::Samples SdlAudioService::Decode(const std::string& path) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        return nullptr;
    }
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, CHANNELS,
                          SAMPLE_RATE) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> work(size_t(length) * size_t(std::max(convert.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = int(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        return nullptr;
    }
    // SDL sets len_cvt only when it converts; otherwise the input length already is the result.
    const size_t converted = convert.needed ? size_t(convert.len_cvt) : size_t(length);
    auto samples = std::make_shared<std::vector<float>>(converted / sizeof(float));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    return samples;
}

size_t SdlAudioService::VoiceCount() {
    size_t count = 0;
    WithMixer([&count](Engine::AudioMixer& mixer) { count = mixer.VoiceCount(); });
    return count;
}

void SdlAudioService::PlayOneShot(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) {
    // Before the device opens, a one-shot nobody would hear is not kept: it would wait for a
    // device that may never open.
    if (_device == 0 && _mixer.IsMuted(source)) {
        return;
    }
    // Decoding happens before the lock is taken, so reading a file does not hold up the callback.
    Engine::AudioMixer::Samples samples = Load(clip);
    WithMixer([&](Engine::AudioMixer& mixer) { mixer.PlayOneShot(source, std::move(samples), volume); });
    OpenWhenAudible();
}

// Unlike a one-shot, a muted loop is handed to the mixer even before the device opens, since it
// may be unmuted later.
void SdlAudioService::PlayLoop(Engine::AudioSourceId source, const Engine::AudioClip& clip, float volume) {
    Engine::AudioMixer::Samples samples = Load(clip);
    WithMixer([&](Engine::AudioMixer& mixer) { mixer.PlayLoop(source, std::move(samples), volume); });
    OpenWhenAudible();
}

void SdlAudioService::Stop(Engine::AudioSourceId source) {
    WithMixer([&](Engine::AudioMixer& mixer) { mixer.Stop(source); });
}

void SdlAudioService::SetPaused(Engine::AudioSourceId source, bool paused) {
    WithMixer([&](Engine::AudioMixer& mixer) { mixer.SetPaused(source, paused); });
    OpenWhenAudible();
}

void SdlAudioService::SetMuted(Engine::AudioSourceId source, bool muted) {
    WithMixer([&](Engine::AudioMixer& mixer) { mixer.SetMuted(source, muted); });
    // Unmuting may make a waiting voice audible, so this can be the call that opens the device.
    OpenWhenAudible();
}

} // namespace Backends::SdlGl
