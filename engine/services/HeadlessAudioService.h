// The audio service of headless runs and tests: plays nothing and records every call in order,
// so tests can read what the game asked to hear.
#pragma once

#include <vector>

#include "engine/services/IAudioService.h"

namespace Engine {

class HeadlessAudioService final : public IAudioService {
public:
    enum class CallKind { PlayOneShot, PlayLoop, Stop, SetPaused, SetMuted };

    struct Call {
        bool operator==(const Call&) const = default;

        CallKind kind = CallKind::Stop; // default Stop
        AudioSourceId source = 0;       // default 0
        AudioClip clip;                 // the two play calls only; default empty
        float volume = 0.f;             // the two play calls only; default 0
        bool flag = false;              // SetPaused and SetMuted: the value set; default false
    };

    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) override;
    void PlayLoop(AudioSourceId source, const AudioClip& clip, float volume) override;
    void Stop(AudioSourceId source) override;
    void SetPaused(AudioSourceId source, bool paused) override;
    void SetMuted(AudioSourceId source, bool muted) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

} // namespace Engine
