// Plays the game's sounds and music through two audio sources: sounds on the sound source, which
// is muted whenever the stored sound setting is off, and music on a looping music source. Every
// click of a UI button plays the click sound.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/services/AudioSource.h"

#include "framework/core/managers/Manager.h"

#include "game/configs/SoundsConfig.h"

namespace Quillmoor::AppManagers {

class MSound : public Bramblekit::Core::ManagersCore::Manager<MSound> {
public:
    struct References {
        const Configs::SoundsConfig* soundsConfig = nullptr;
        Engine::AudioSource* musicSource = nullptr;
        Engine::AudioSource* soundSource = nullptr;
    };

    explicit MSound(const References& references)
        : _soundsConfig(references.soundsConfig), _musicSource(references.musicSource),
          _soundSource(references.soundSource) {}

    /// Mirrors the stored sound setting once initialised; the sound source is muted exactly
    /// while it is false. Starts false.
    Engine::ObservableValue<bool> SoundEnabled{false};
    /// Tied to no setting. Starts false, so the music source never plays by itself.
    Engine::ObservableValue<bool> MusicEnabled{false};

    /// The sounds configuration; null when none was stated.
    const Configs::SoundsConfig* Config() const { return _soundsConfig.Get(); }

    void PlaySound(Configs::SoundTypes soundType);
    /// A null `clip` (or one without a file) is a missing clip.
    void PlaySound(const Engine::AudioClip* clip, float volume = 1.f);
    /// Plays a configured game-moment sound; an absent one is a missing clip.
    void PlaySound(const std::optional<Configs::AudioClipParameters>& sound);
    void PlayMusic(Configs::MusicTypes musicType);
    void PlayMusic(const Engine::AudioClip* musicClip);
    void PauseMusic();
    void ResumeMusic();

protected:
    /// Checks the three references (an error line per missing one, then an aborted
    /// registration), then mutes by SoundEnabled, mirrors MData.SoundEnabled and plays the click
    /// sound on every UI button click.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    bool ReferencesStated() const;

    Engine::Ref<const Configs::SoundsConfig> _soundsConfig;
    Engine::Ref<Engine::AudioSource> _musicSource;
    Engine::Ref<Engine::AudioSource> _soundSource;
};

} // namespace Quillmoor::AppManagers
