// A loaded scene: its name and its root objects in order. The runtime keeps one active scene
// plus the persistent scene of objects that survive scene loads.
#pragma once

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
    const std::vector<SceneObject*>& GetRootObjects() const { return _roots; }

private:
    friend class SceneObject;
    std::string _name;
    bool _persistent;
    std::vector<SceneObject*> _roots;
};

} // namespace Engine
