// A component that plays one clip on a source of the audio service: Play replaces whatever the
// source plays with the clip (looping or once), Pause and UnPause keep its place, Stop ends it.
// Mute applies at once; a volume change applies from the next Play. Each component has a source
// of its own, numbered from FIRST_SOURCE so it never shares one with callers that pick numbers.
#pragma once

#include "engine/core/Component.h"
#include "engine/services/AudioClip.h"
#include "engine/services/IAudioService.h"

namespace Engine {

class AudioSource : public Component {
public:
    static constexpr AudioSourceId FIRST_SOURCE = 1000;

    AudioSource();

    const AudioClip& GetClip() const { return _clip; }
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    /// 0..1, clamped; default 1.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    /// Default false.
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Default false.
    bool GetMute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    /// Plays `clip` once over whatever the source plays, at `volumeScale` times the source's
    /// volume; the source's own clip is left as it is.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f);
    void Pause();
    void UnPause();
    void Stop();
    /// Between Play and Stop, paused or not. A clip played once counts until stopped: the
    /// service does not report the end of a sound.
    bool IsPlaying() const { return _playing; }
    AudioSourceId GetSourceId() const { return _source; }

protected:
    void OnDisable() override { Stop(); }

private:
    AudioClip _clip;
    float _volume = 1.f;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    AudioSourceId _source;
};

} // namespace Engine
