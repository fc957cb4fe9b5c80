// The small builder UI templates are written with: one node of a rect-transform tree, placed by an
// anchor preset with a size and an offset in reference pixels, so a template reads top to bottom
// like its screen. `Screen` makes the root every entity and transition template needs.
#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/SceneObject.h"

namespace Quillmoor::UI::Templates {

class UINode {
public:
    enum class Anchor { Stretch, Center, TopCenter, BottomCenter, TopLeft, TopRight };

    explicit UINode(Engine::SceneObject& object) : _object(&object) {}

    /// The root of an entity or transition template: the whole screen, on the UI layer, with its
    /// canvas, graphic raycaster and canvas group.
    static UINode Screen(Engine::SceneObject& root);

    /// A new child object named `name` (after the field it wires), stretched over this node.
    UINode Child(std::string name) const;
    /// Places the node: Stretch covers the parent (size and offset then widen and move it);
    /// the other presets pin its pivot to a point of the parent.
    UINode& Place(Anchor anchor, glm::vec2 size = {0.f, 0.f}, glm::vec2 offset = {0.f, 0.f});
    /// Pins the node's centre to the point `fraction` of the parent (0,0 lower-left, 1,1
    /// upper-right), so it keeps its place in proportion whatever the parent's height.
    UINode& PlaceAt(glm::vec2 fraction, glm::vec2 size, glm::vec2 offset = {0.f, 0.f});

    template <class T, class... Args> T* Add(Args&&... args) const {
        return _object->AddComponent<T>(std::forward<Args>(args)...);
    }
    Engine::SceneObject& Object() const { return *_object; }

private:
    Engine::SceneObject* _object;
};

} // namespace Quillmoor::UI::Templates
