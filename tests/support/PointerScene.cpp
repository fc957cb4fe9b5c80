/*
 * Sets up the main camera that turns world positions into screen points, and makes the boxes a
 * test aims its pointers at.
 */
#include "tests/support/PointerScene.h"

#include "engine/physics/BoxCollider.h"

namespace Testing {

PointerScene::PointerScene() {
    Engine::SceneObject* camera = Engine::SceneObject::Create("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    _camera = camera->AddComponent<Engine::Camera>();
    _camera->isMain = true;
}

Engine::SceneObject* PointerScene::Box(const std::string& name, glm::vec3 position, Engine::SceneObject* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    // Set once the box has its parent, so the position holds in the world and not relative to the
    // parent.
    object->GetTransform().SetPosition(position);
    object->AddComponent<Engine::BoxCollider>();
    return object;
}

glm::vec2 PointerScene::ScreenOf(const Engine::SceneObject* object) const {
    return glm::vec2(_camera->WorldToScreenPoint(object->GetTransform().GetPosition()));
}

} // namespace Testing
