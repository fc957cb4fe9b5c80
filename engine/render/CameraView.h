// The viewpoint of one frame: the main camera's matrices and position. The camera's own
// projection is left-handed with depth -1..1, which is what OpenGL's clip space expects, so the
// matrices go to the shaders unchanged; only the triangle winding needs care (see ScenePass).
#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"

namespace Engine {

struct CameraView {
    /// The main camera's view, or the first enabled camera's when none is flagged main; nothing
    /// when no camera is enabled.
    static std::optional<CameraView> OfMainCamera();
    static CameraView Of(const Camera& camera);

    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    glm::mat4 viewProjection{1.f};
    glm::vec3 position{0.f};
    Color clearColor;
};

} // namespace Engine
