/*
 * Gives the main menu flow its access to the world manager and the menu window. ResolveLevel has
 * to finish before the level methods are used.
 */
#include "game/app_core/MainMenuStage.h"

#include <stdexcept>

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/UIM.h"

#include "game/ui/UIWMain.h"

namespace Quillmoor::AppCore {

// Calls World() once the wait ends, so a missing manager fails here and not at first use.
Engine::AsyncTask<> MainMenuStage::ResolveLevel() {
    _world = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MWorld>();
    (void)World();
}

AppManagers::MWorld& MainMenuStage::World() const {
    AppManagers::MWorld* world = _world.Get();
    if (world == nullptr) {
        throw std::runtime_error("MWorld is not available: the main menu cannot be opened");
    }
    return *world;
}

bool MainMenuStage::LevelLoaded() const {
    return World().LevelLoaded.Value();
}

// Not a coroutine itself, so a missing world throws at the call, not through the returned task.
Engine::AsyncTask<> MainMenuStage::LoadLevel() {
    return World().LoadLevel();
}

Engine::AsyncTask<> MainMenuStage::UnloadLevel() {
    return World().UnloadLevel();
}

Engine::AsyncTask<> MainMenuStage::ShowMainMenu() {
    return Bramblekit::Core::UI::UIM::ShowWindow<UI::UIWMain>(true);
}

} // namespace Quillmoor::AppCore
