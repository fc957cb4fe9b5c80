/*
 * Copies this source's duration and frequency into an impulse with no time elapsed, so later edits
 * leave running shakes alone.
 */
#include "engine/camera_rig/ImpulseSource.h"

#include "engine/camera_rig/CameraBrain.h"
#include "engine/render/Camera.h"

namespace Engine {

void ImpulseSource::GenerateImpulse(glm::vec3 velocity) {
    Camera* main = Camera::Main();
    if (CameraBrain* brain = main ? main->GetComponent<CameraBrain>() : nullptr) {
        brain->AddImpulse({velocity, duration, frequency, 0.f});
    }
}

} // namespace Engine
