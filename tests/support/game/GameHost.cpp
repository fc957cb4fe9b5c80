#include "tests/support/game/GameHost.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Preferences.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameRunner.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MWorld.h"
#include "game/utilities/LevelSolver.h"

namespace Testing {

GameHost::GameHost(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) {
        Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
        Quillmoor::AppCore::GameScenes::Register(_host.Runtime().Scenes());
        _host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::GameScenes::START_SCENE);
    } else {
        Quillmoor::AppCore::LaunchOptions options;
        options.dataDir = dataDir.string();
        Quillmoor::AppCore::GameRunner::Boot(_host.Runtime(), options);
    }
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

void GameHost::Wait(float seconds, const std::function<void()>& eachFrame) {
    const int frames = static_cast<int>(seconds / EngineHost::DEFAULT_FRAME_TIME + 0.5f);
    for (int i = 0; i < frames; ++i) {
        _host.Step();
        if (eachFrame) {
            eachFrame();
        }
    }
}

bool GameHost::WinLevelOnScreen() {
    using Quillmoor::AppCore::SolutionPlayback;
    auto* world = Manager<Quillmoor::AppManagers::MWorld>();
    const int number = world ? world->CurrentLevelAnalyticsData().LevelNumber : 0;
    if (number < 1) {
        ADD_FAILURE() << "no level is on screen";
        return false;
    }
    const auto solution =
        Quillmoor::Utilities::LevelSolver::Solve(world->Levels().Levels().at(static_cast<size_t>(number - 1)));
    if (!solution) {
        ADD_FAILURE() << "level " << number << " has no solution";
        return false;
    }
    auto playback = SolutionPlayback::Play(Engine::Ref<Quillmoor::AppManagers::MWorld>(world), solution->moves);
    _host.RunUntil([&playback] { return playback.IsCompleted(); },
                   static_cast<int>(SolutionPlayback::MaxFrames(solution->moves.size())));
    return playback.IsCompleted() && playback.GetResult();
}

Engine::CanvasGroup* GameHost::FadeOverlay() {
    auto* ui = Manager<Bramblekit::Core::UI::Manager::UIManager>();
    return ui ? Find<Engine::CanvasGroup>(ui->GetSceneObject(), "FadeImage") : nullptr;
}

void GameHost::Quit() {
    _host.Quit();
    Engine::Preferences::Current().Save();
}

} // namespace Testing
