// A scene for pointer tests: a main camera 10 units in front of the z = 0 plane looking at it,
// and unit boxes with colliders placed on demand, with the screen point each one shows at.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Testing {

class PointerScene {
public:
    PointerScene();

    /// A unit box with a BoxCollider at world `position`, under `parent` when given.
    Engine::SceneObject* Box(const std::string& name, glm::vec3 position, Engine::SceneObject* parent = nullptr);
    /// Where `object`'s origin shows on the screen.
    glm::vec2 ScreenOf(const Engine::SceneObject* object) const;

    Engine::Camera& MainCamera() const { return *_camera; }

private:
    Engine::Camera* _camera;
};

} // namespace Testing
