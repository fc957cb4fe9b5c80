// Camera presets: where the camera sits relative to the level by default and when focused. The
// asset must exist for the configuration manager to start; camera placement itself comes from
// the scene's virtual cameras.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/data/Asset.h"

namespace Quillmoor::Configs {

class CameraConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "CameraConfig";

    /// [x, y, z]. Default (0, 0, 0).
    glm::vec3 DefaultCameraOffset{0.f};
    /// [x, y, z, w]. Default no rotation.
    glm::quat DefaultCameraRotation{1.f, 0.f, 0.f, 0.f};
    /// [x, y, z]. Default (0, 0, 0).
    glm::vec3 FocusedCameraOffset{0.f};
    /// [x, y, z, w]. Default no rotation.
    glm::quat FocusedCameraRotation{1.f, 0.f, 0.f, 0.f};

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
