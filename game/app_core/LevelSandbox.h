// The level sandbox: plays one level with the gameplay scene but no menus, with its keys (R rolls
// every move back, Z takes one back); a win goes on to the next level after a short pause. It
// keeps its progress in memory, so playing in the sandbox never changes the player's saved progress.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/reactive/DisposableBag.h"

namespace Quillmoor::AppCore {

class LevelSandbox final : public Engine::Component {
public:
    static constexpr const char* SCENE = "LevelSandbox";
    static constexpr float NEXT_LEVEL_PAUSE = 1.5f;

    explicit LevelSandbox(int levelNumber, bool showHint = false) : _levelIndex(levelNumber - 1), _showHint(showHint) {}

    /// Registers the sandbox scene for level `levelNumber` (1-based); with `showHint` the first
    /// level shows its hint once it is loaded.
    static void Register(Engine::SceneManager& scenes, int levelNumber, bool showHint = false);

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Engine::AsyncTask<> Play();
    Engine::AsyncTask<> NextLevel();

    int _levelIndex;
    bool _showHint;
    Engine::DisposableBag _subscriptions;
};

} // namespace Quillmoor::AppCore
