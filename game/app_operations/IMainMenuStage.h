// What the way back to the main menu acts on: the level that may stand behind the menu and the
// menu window itself. The game's composition root supplies it, so the flow steps stay below the
// level manager and the UI that run them.
#pragma once

#include "engine/async/AsyncTask.h"

namespace Quillmoor::AppOperations {

class IMainMenuStage {
public:
    virtual ~IMainMenuStage() = default;

    /// Resolves the level manager; faults when it does not register in time.
    virtual Engine::AsyncTask<> ResolveLevel() = 0;
    /// Whether a level has finished loading and no round has started on it yet.
    virtual bool LevelLoaded() const = 0;
    virtual Engine::AsyncTask<> LoadLevel() = 0;
    virtual Engine::AsyncTask<> UnloadLevel() = 0;
    /// Shows the main menu window, closing the current window with its animation.
    virtual Engine::AsyncTask<> ShowMainMenu() = 0;
};

} // namespace Quillmoor::AppOperations
