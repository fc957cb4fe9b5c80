/*
 * Registers a scene that plays levels without menus, and drives it from a component. Enabling the
 * component starts Play, which waits for the managers and systems, subscribes to the win event and
 * loads the first level. Each win then runs NextLevel, until disabling clears the subscription.
 */
#include "game/app_core/LevelSandbox.h"

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/data/MemoryPreferenceStore.h"
#include "engine/data/Preferences.h"

#include "framework/core/ecs/Systems.h"
#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/GameplayScene.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/data_containers/LevelLibrary.h"

namespace Quillmoor::AppCore {

using Bramblekit::Core::ManagersCore::Managers;

void LevelSandbox::Register(Engine::SceneManager& scenes, int levelNumber,
                            std::optional<DataContainers::LevelDescription> file, bool showHint) {
    scenes.RegisterScene(SCENE, [levelNumber, file = std::move(file), showHint] {
        // The memory store is put in place before any manager is built, so none of them starts on
        // the player's own store.
        Engine::Preferences::SetCurrent(std::make_unique<Engine::MemoryPreferenceStore>());
        GameScenes::BuildOperations();
        GameScenes::BuildManagers();
        GameplayScene::Build();
        // `file` is copied, not moved, so the scene can be built again with the same level.
        Engine::SceneObject::Create("Sandbox")->AddComponent<LevelSandbox>(levelNumber, file, showHint);
    });
}

Engine::AsyncTask<> LevelSandbox::Play() {
    AppManagers::MData* data = co_await Managers::ResolveAsync<AppManagers::MData>();
    AppManagers::MWorld* world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    co_await Bramblekit::Core::ECS::Systems::AllSystemsInitialization();
    if (data == nullptr || world == nullptr) {
        co_return;
    }
    Engine::Ref<LevelSandbox> self(this);
    Events::WinConditionReached
        .Subscribe([self] {
            if (self) {
                self->NextLevel();
            }
        })
        .AddTo(_subscriptions);
    if (_file) {
        world->UseLevels(DataContainers::LevelLibrary::Of({*_file}));
    }
    // The value is zero-based: level number 5 sets 4, and a level file sets 0, its place in the
    // one-level library. It must be set before LoadLevel.
    data->Level.SetValue(_levelIndex);
    co_await world->LoadLevel();
    if (_showHint) {
        Events::HintRequested.Execute();
    }
}

Engine::AsyncTask<> LevelSandbox::NextLevel() {
    co_await Engine::Delay(NEXT_LEVEL_PAUSE);
    // The managers are resolved again after the pause instead of being kept across it, as they may
    // have gone in the meantime.
    AppManagers::MData* data = Managers::Resolve<AppManagers::MData>();
    AppManagers::MWorld* world = Managers::Resolve<AppManagers::MWorld>();
    if (data && world) {
        data->Level.SetValue(data->Level.Value() + 1);
        co_await world->LoadLevel();
    }
}

} // namespace Quillmoor::AppCore
