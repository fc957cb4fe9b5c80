// Scenes registered by name with a builder, and loading them: a load makes a new active scene,
// destroys the old active scene's objects (not those kept across loads) and runs the builder.
// Hooks can ask to run once right after the first scene has loaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace Engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }
    /// Loads `name` now; logs an error and returns false when no such scene is registered. The
    /// old scene's teardown callbacks already see the new scene as the active one: what they
    /// create is part of it, ahead of what the builder makes.
    bool LoadScene(const std::string& name);
    /// Runs `hook` once right after the first scene load of the run (at once if it happened).
    void AddAfterFirstSceneLoad(std::function<void()> hook);

    Scene& GetActiveScene() const { return *_active; }
    Scene& GetPersistentScene() const { return *_persistent; }
    int LoadCount() const { return _loadCount; }

private:
    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
    std::vector<std::function<void()>> _afterFirstLoad;
    int _loadCount = 0;
};

} // namespace Engine
