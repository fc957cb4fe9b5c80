// The level sandbox: plays one level (from the game's list or a level file) with the gameplay
// scene but no menus, with its keys (R rolls every move back, Z takes one back); a win goes on
// to the next level after a short pause. It keeps its progress in memory, so playing in the
// sandbox never changes the player's saved progress.
#pragma once

#include <optional>

#include "engine/async/AsyncTask.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/reactive/DisposableBag.h"

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::AppCore {

class LevelSandbox final : public Engine::Component {
public:
    static constexpr const char* SCENE = "LevelSandbox";
    static constexpr float NEXT_LEVEL_PAUSE = 1.5f;

    LevelSandbox(int levelNumber, std::optional<DataContainers::LevelDescription> file, bool showHint = false)
        : _levelIndex(file ? 0 : levelNumber - 1), _file(std::move(file)), _showHint(showHint) {}

    /// Registers the sandbox scene for level `levelNumber` (1-based) of the game's list, or for
    /// `file` alone when one is given; with `showHint` the level shows its first roll's hint once
    /// it is loaded.
    static void Register(Engine::SceneManager& scenes, int levelNumber,
                         std::optional<DataContainers::LevelDescription> file = std::nullopt, bool showHint = false);

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Engine::AsyncTask<> Play();
    Engine::AsyncTask<> NextLevel();

    int _levelIndex;
    /// A level read from a file, played instead of the game's list.
    std::optional<DataContainers::LevelDescription> _file;
    bool _showHint;
    Engine::DisposableBag _subscriptions;
};

} // namespace Quillmoor::AppCore
