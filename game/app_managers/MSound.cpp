/*
 * Narrows requests for sounds and for music down to one overload each that takes a clip pointer,
 * checks it, resolves it through the configuration and hands it to its audio source. Setup chains
 * the sound setting: MData's flag feeds SoundEnabled, which in turn drives the mute of the sound
 * source. A missing entry or clip is logged and dropped, so callers get no failure back.
 */
#include "game/app_managers/MSound.h"

#include "engine/core/Logger.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/app_managers/MData.h"

namespace Quillmoor::AppManagers {

namespace {
using Bramblekit::Core::ManagersCore::Managers;
constexpr const char* PREFIX = "[SoundManager]: ";

void Error(const std::string& message) {
    Engine::Logger::Error(PREFIX + message);
}
} // namespace

// Tests the references one by one instead of stopping at the first empty one, so a single launch
// names everything that is missing.
bool MSound::ReferencesStated() const {
    const bool config = static_cast<bool>(_soundsConfig);
    const bool music = static_cast<bool>(_musicSource);
    const bool sound = static_cast<bool>(_soundSource);
    if (!config) {
        Error("SoundConfig is not stated");
    }
    if (!music) {
        Error("MusicSource is not stated");
    }
    if (!sound) {
        Error("SoundSource is not stated");
    }
    return config && music && sound;
}

Engine::AsyncTask<> MSound::ManagerInitialization() {
    if (!ReferencesStated()) {
        Error("Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    // Bound before the first co_await, so the mute already follows SoundEnabled when the stored
    // setting arrives from MData below.
    SoundEnabled
        .Subscribe([this](bool enabled) {
            if (Engine::AudioSource* source = _soundSource.Get()) {
                source->SetMute(!enabled);
            }
        })
        .AddTo(LifetimeDisposables);
    if (MData* data = co_await Managers::ResolveAsync<MData>()) {
        data->SoundEnabled.Subscribe([this](bool enabled) { SoundEnabled.SetValue(enabled); })
            .AddTo(LifetimeDisposables);
    }
    using Bramblekit::Core::UI::Manager::UIManager;
    if (UIManager* ui = co_await Managers::ResolveAsync<UIManager>()) {
        ui->UiButtonClicked.Subscribe([this] { PlaySound(Configs::SoundTypes::UIButtonClick); })
            .AddTo(LifetimeDisposables);
    }
}

void MSound::PlaySound(Configs::SoundTypes soundType) {
    if (!_soundsConfig) {
        return;
    }
    const auto& sounds = _soundsConfig->Sounds;
    const auto found = sounds.find(soundType);
    if (found == sounds.end()) {
        Error(Configs::SOUND_TYPES_NAMES.Name(soundType) + " sound is missing");
        return;
    }
    PlaySound(&found->second.Clip, found->second.Volume);
}

void MSound::PlaySound(const std::optional<Configs::AudioClipParameters>& sound) {
    // An empty optional becomes a null clip, which the overload below reports; the 1.f beside it
    // then goes unused.
    PlaySound(sound ? &sound->Clip : nullptr, sound ? sound->Volume : 1.f);
}

void MSound::PlaySound(const Engine::AudioClip* clip, float volume) {
    // Checked ahead of SoundEnabled, so a missing clip is logged even while sounds are off.
    if (clip == nullptr || clip->path.empty()) {
        Error("sound audio clip is missing");
        return;
    }
    if (SoundEnabled.Value() && _soundSource && _soundsConfig) {
        _soundSource->PlayOneShot(_soundsConfig->Resolved(*clip), volume);
    }
}

void MSound::PlayMusic(Configs::MusicTypes musicType) {
    if (!_soundsConfig) {
        return;
    }
    const auto& music = _soundsConfig->Music;
    const auto found = music.find(musicType);
    if (found == music.end()) {
        Error(Configs::MUSIC_TYPES_NAMES.Name(musicType) + " music is missing");
        return;
    }
    PlayMusic(&found->second.Clip);
}

void MSound::PlayMusic(const Engine::AudioClip* musicClip) {
    if (musicClip == nullptr || musicClip->path.empty()) {
        Error("music audio clip is missing");
        return;
    }
    if (!_musicSource || !_soundsConfig) {
        return;
    }
    const Engine::AudioClip clip = _soundsConfig->Resolved(*musicClip);
    // A request for the clip already set skips this block and goes straight to Play, so only a
    // change of clip stops the source.
    if (_musicSource->GetClip() != clip) {
        _musicSource->SetClip(clip);
        _musicSource->Stop();
        _musicSource->SetLoop(true);
    }
    // With music off the clip is still set above, but nothing in this class starts it when
    // MusicEnabled turns true later; that takes another PlayMusic call.
    if (MusicEnabled.Value()) {
        _musicSource->Play();
    }
}

void MSound::PauseMusic() {
    if (_musicSource) {
        _musicSource->Pause();
    }
}

void MSound::ResumeMusic() {
    if (_musicSource) {
        _musicSource->UnPause();
    }
}

} // namespace Quillmoor::AppManagers
