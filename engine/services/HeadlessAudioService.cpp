/*
 * Appends one Call to _calls for each service method, so the list keeps the order in which the
 * game made its requests.
 */
#include "engine/services/HeadlessAudioService.h"

namespace Engine {

void HeadlessAudioService::PlayOneShot(AudioSourceId source, const AudioClip& clip, float volume) {
    _calls.push_back({CallKind::PlayOneShot, source, clip, volume, false});
}

void HeadlessAudioService::PlayLoop(AudioSourceId source, const AudioClip& clip, float volume) {
    _calls.push_back({CallKind::PlayLoop, source, clip, volume, false});
}

void HeadlessAudioService::Stop(AudioSourceId source) {
    // Stop has no clip, volume or flag, so those fields get the defaults of Call and a whole entry
    // can be compared with ==.
    _calls.push_back({CallKind::Stop, source, {}, 0.f, false});
}

void HeadlessAudioService::SetPaused(AudioSourceId source, bool paused) {
    _calls.push_back({CallKind::SetPaused, source, {}, 0.f, paused});
}

void HeadlessAudioService::SetMuted(AudioSourceId source, bool muted) {
    _calls.push_back({CallKind::SetMuted, source, {}, 0.f, muted});
}

} // namespace Engine
