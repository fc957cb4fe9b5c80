// The way back to the menu wired to this game: the level manager found in the managers container
// and the main menu window opened through the UI facade.
#pragma once

#include "engine/core/Ref.h"

#include "game/app_managers/MWorld.h"
#include "game/app_operations/IMainMenuStage.h"

namespace Quillmoor::AppCore {

class MainMenuStage final : public AppOperations::IMainMenuStage {
public:
    Engine::AsyncTask<> ResolveLevel() override;
    bool LevelLoaded() const override;
    Engine::AsyncTask<> LoadLevel() override;
    Engine::AsyncTask<> UnloadLevel() override;
    Engine::AsyncTask<> ShowMainMenu() override;

private:
    /// The resolved level manager; throws when it is gone.
    AppManagers::MWorld& World() const;

    Engine::Ref<AppManagers::MWorld> _world;
};

} // namespace Quillmoor::AppCore
