/*
 * Resolves the current audio service through one static pointer, falling back to the built-in
 * recorder while it is null.
 */
#include "engine/services/AudioService.h"

#include "engine/core/StaticState.h"

namespace Engine {

namespace {
IAudioService*& Installed() {
    static IAudioService* service = nullptr;
    return service;
}
const bool RESET_REGISTERED = StaticState::OnReset([] {
    Installed() = nullptr;
    AudioService::Headless().Clear();
});
} // namespace

IAudioService& AudioService::Current() {
    IAudioService* service = Installed();
    return service ? *service : Headless();
}

// Only the pointer is stored, so the caller keeps ownership; null brings the recorder back.
void AudioService::Install(IAudioService* service) {
    Installed() = service;
}

HeadlessAudioService& AudioService::Headless() {
    static HeadlessAudioService recorder;
    return recorder;
}

} // namespace Engine
