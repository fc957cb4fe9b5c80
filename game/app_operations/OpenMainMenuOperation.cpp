/*
 * Chooses between three routes to the menu window once the level manager has resolved, awaiting
 * each step before the next.
 */
#include "game/app_operations/OpenMainMenuOperation.h"

#include "engine/async/WhenAll.h"

#include "framework/core/ui/UIM.h"

#include "game/configs/LevelInMenu.h"

namespace Quillmoor::AppOperations {

using Bramblekit::Core::UI::UIM;

Engine::AsyncTask<> OpenMainMenuOperation::Run() {
    // A fault here ends the run before any level or window is touched.
    co_await _stage->ResolveLevel();
    if (!Configs::LevelInMenu::Enabled) {
        co_await _stage->UnloadLevel();
        co_await _stage->ShowMainMenu();
    } else if (_stage->LevelLoaded()) {
        co_await _stage->ShowMainMenu();
    } else {
        co_await ReloadUnderFade();
    }
}

Engine::AsyncTask<> OpenMainMenuOperation::ReloadUnderFade() {
    co_await UIM::Fade(FADE_SECONDS);
    // Awaited between the two fades, so the screen starts to come back only after the load has
    // completed.
    co_await _stage->LoadLevel();
    // The menu opens while the screen comes back from the fade.
    co_await Engine::WhenAll(_stage->ShowMainMenu(), UIM::FadeOut(FADE_SECONDS));
}

} // namespace Quillmoor::AppOperations
