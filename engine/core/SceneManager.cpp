#include "engine/core/SceneManager.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

namespace Engine {

SceneManager::SceneManager() {
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
    _persistent = _scenes.back().get();
    _scenes.push_back(std::make_unique<Scene>("Untitled", false));
    _active = _scenes.back().get();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    _builders[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    auto found = _builders.find(name);
    if (found == _builders.end()) {
        Logger::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return false;
    }
    // The new scene is active before the old one is torn down, so an object that a teardown
    // callback creates joins the scene being loaded, not the one going away.
    const Scene& old = *_active;
    _scenes.push_back(std::make_unique<Scene>(name, false));
    _active = _scenes.back().get();
    std::vector<SceneObject*> oldRoots = old.GetRootObjects();
    for (SceneObject* root : oldRoots) {
        Object::Destroy(root);
    }
    Builder builder = found->second;
    builder();
    ++_loadCount;
    if (_loadCount == 1) {
        auto hooks = std::move(_afterFirstLoad);
        _afterFirstLoad.clear();
        for (auto& hook : hooks) {
            hook();
        }
    }
    return true;
}

void SceneManager::AddAfterFirstSceneLoad(std::function<void()> hook) {
    if (_loadCount > 0) {
        hook();
    } else {
        _afterFirstLoad.push_back(std::move(hook));
    }
}

} // namespace Engine
