// A loaded scene: its name and its root objects in order. The runtime keeps one active scene
// plus the persistent scene of objects that survive scene loads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SiblingList.h"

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
    const std::vector<SceneObject*>& GetRootObjects() const { return _roots.Compacted(); }

private:
    friend class SceneObject;

    std::string _name;
    bool _persistent;
    /// Shutting down or loading a scene removes every root: each leaves a hole, closed on the
    /// next look at the list, rather than moving the rest of the list once per root.
    mutable SiblingList _roots;
};

} // namespace Engine
