#include "tests/support/game/GameHost.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameScenes.h"

namespace Testing {

GameHost::GameHost() {
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    Quillmoor::AppCore::GameScenes::Register(_host.Runtime().Scenes());
    _host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::GameScenes::START_SCENE);
    EXPECT_TRUE(_host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, 600));
    Wait(2.f); // the overlay fades out after start-up
}

Engine::SceneObject* GameHost::Find(const Engine::SceneObject& root, const std::string& path) {
    const Engine::SceneObject* object = &root;
    size_t start = 0;
    while (object && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        object = object->FindChild(path.substr(start, end - start));
        start = end + 1;
    }
    return const_cast<Engine::SceneObject*>(object);
}

void GameHost::Tap(const Engine::Button& button) {
    const Engine::Rect rect = button.GetSceneObject().GetRectTransform()->GetWorldRect();
    _host.Tap(rect.Min() + rect.Size() * 0.5f);
}

void GameHost::Wait(float seconds) {
    _host.Step(static_cast<int>(seconds / EngineHost::DEFAULT_FRAME_TIME + 0.5f));
}

} // namespace Testing
