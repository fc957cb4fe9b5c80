// A factory for a hierarchy of scene objects. Instantiate builds the hierarchy while its root is
// inactive (components get no callbacks yet), lets the builder set fields and references, then
// activates the root so every callback sees a fully wired hierarchy.
#pragma once

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class SceneObject;

class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    /// `ui` gives the root a RectTransform. `active` is the root's active-self after building.
    Template(std::string name, Builder builder, bool ui = false, bool active = true)
        : _name(std::move(name)), _builder(std::move(builder)), _ui(ui), _active(active) {}

    const std::string& GetName() const { return _name; }
    bool IsSet() const { return static_cast<bool>(_builder); }

    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    SceneObject* Instantiate(glm::vec3 position, glm::quat rotation, SceneObject* parent = nullptr) const;

private:
    SceneObject* Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const;

    std::string _name;
    Builder _builder;
    bool _ui = false;
    bool _active = true;
};

} // namespace Engine
