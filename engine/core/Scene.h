// A loaded scene: its name and its root objects in order. The runtime keeps one active scene
// plus the persistent scene of objects that survive scene loads.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}

    const std::string& GetName() const { return _name; }
    /// True for the scene of objects kept across scene loads.
    bool IsPersistent() const { return _persistent; }
    /// The roots in order. Ask again after destroying or moving a root: its place in a list
    /// taken before stays empty (null) until the next call.
    const std::vector<SceneObject*>& GetRootObjects() const;

private:
    friend class SceneObject;
    /// A root's place in `_roots` while it is listed there.
    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);

    void AddRoot(SceneObject& root);
    /// Leaves a hole where the root stood, closed on the next look at the list: shutting down
    /// or loading a scene removes every root, and closing each gap at once would move the rest
    /// of the list once per root.
    void RemoveRoot(SceneObject& root);
    /// The list without holes; each root's place renumbered.
    std::vector<SceneObject*>& Roots() const;
    void Renumber() const;

    std::string _name;
    bool _persistent;
    mutable std::vector<SceneObject*> _roots;
    mutable bool _hasHoles = false;
};

} // namespace Engine
