/*
 * Both Instantiate overloads go through Build, which creates the root, switches it off, runs the
 * builder, places the root and only then applies the wanted active state.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace Engine {

SceneObject* Template::Instantiate(SceneObject* parent) const {
    return Build(parent, [](SceneObject&) {});
}

SceneObject* Template::Instantiate(glm::vec3 position, glm::quat rotation, SceneObject* parent) const {
    return Build(parent, [&](SceneObject& root) {
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
    });
}

SceneObject* Template::Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const {
    if (!_builder) {
        throw std::invalid_argument("Template '" + _name + "' has no builder");
    }
    SceneObject* root = _ui ? SceneObject::CreateUI(_name, parent) : SceneObject::Create(_name, parent);
    root->SetActive(false);
    _builder(*root);
    // Placement comes after the builder, so a position and rotation given by the caller win over
    // any the builder set on the root.
    place(*root);
    root->SetActive(_active);
    return root;
}

} // namespace Engine
