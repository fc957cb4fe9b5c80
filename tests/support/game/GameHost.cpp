/*
 * Boots the real game on a headless engine and plays it as a player would. The constructor boots
 * and steps until the main menu is open; after that, managers and UI entities are found by class
 * and their parts by a path of child names. Taps and keys enter through the engine's host, and
 * rounds are played by solving the level on screen and handing the rolls to the game's solution
 * playback. Lookups that a test relies on record a failure and throw, while the optional ones
 * return null, false or a plain text.
 */
#include "tests/support/game/GameHost.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Preferences.h"
#include "engine/data/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/AutoPlayer.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameRunner.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CRollingCube.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/DevConfig.h"
#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/UIPTutorFinger.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/utilities/LevelSolver.h"
#include "game/utilities/RoundStars.h"

#include "tests/support/game/KeyPress.h"

namespace Testing {

namespace {

/// The loaded copy of the configuration asset `Config`, or null.
template <class Config> Config* Loaded() {
    return Engine::AssetDatabase::Current().FindFirst<Config>();
}

} // namespace

GameHost::GameHost(const Options& options) {
    Boot(options);
    // The levels read the character's name when they spawn it, after the first frames.
    auto* core = Loaded<Quillmoor::Configs::CoreConfig>();
    if (!options.withCharacter && core) {
        // This changes the loaded copy and not the asset file, so the next host that loads the
        // assets has the character again.
        core->PlayerPrefab.clear();
    }
    // At 1/60 s a frame, 600 frames are 10 s of game time. Running out records a failure, but the
    // constructor still goes on to the menu.
    EXPECT_TRUE(_host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, 600));
    // The menu opens after start-up, once its window has been made; the UI waits on real time, so
    // a slow build takes more frames for it.
    EXPECT_TRUE(WaitUntilOpen<Quillmoor::UI::UIWMain>(6000));
    Wait(2.f); // the overlay fades out after start-up
}

void GameHost::Boot(const Options& options) {
    if (!options.dataDir.empty()) {
        Quillmoor::AppCore::LaunchOptions launch;
        launch.dataDir = options.dataDir.string();
        launch.debug = options.debug;
        Quillmoor::AppCore::GameRunner::Boot(_host.Runtime(), launch);
        // The runner has done the whole boot by now; the steps below are for the in-memory store
        // alone.
        return;
    }
    // On the store the new runtime made, with the source tree's assets; --debug's change to them
    // made here as the game makes it.
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    auto* dev = Loaded<Quillmoor::Configs::DevConfig>();
    if (options.debug && dev) {
        dev->EnableDevPanel = true;
    }
    Quillmoor::AppCore::GameScenes::Register(_host.Runtime().Scenes());
    _host.Runtime().Scenes().LoadScene(Quillmoor::AppCore::GameScenes::START_SCENE);
}

Engine::SceneObject* GameHost::Find(const Engine::SceneObject& root, const std::string& path) {
    const Engine::SceneObject* object = &root;
    size_t start = 0;
    // For "A/B" the first pass takes "A" and moves start to 2; the second finds no slash, so end
    // is capped at the length 3, "B" is taken and start becomes 4, which ends the loop. A missing
    // child ends it early with null.
    while (object && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        object = object->FindChild(path.substr(start, end - start));
        start = end + 1;
    }
    // The search goes through const objects so that a const root will do; the cast lets the caller
    // change what was found.
    return const_cast<Engine::SceneObject*>(object);
}

// A missing part fails the test and then throws, which ends the test there (the test runner
// reports the exception) instead of letting it go on through a null reference.

Engine::SceneObject& GameHost::PartUnder(const Engine::SceneObject* root, const std::string& path) {
    // Without a root both expectations fail, so the report tells a missing window from a missing
    // object inside it.
    EXPECT_NE(root, nullptr) << "no window for " << path;
    Engine::SceneObject* object = root ? Find(*root, path) : nullptr;
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) {
        throw std::runtime_error("no object at " + path);
    }
    return *object;
}

// The part has been found already; the path serves only to name it in the messages.
Engine::Button& GameHost::ButtonAt(Engine::SceneObject& part, const std::string& path) {
    auto* button = part.GetComponent<Engine::Button>();
    EXPECT_NE(button, nullptr) << path;
    if (button == nullptr) {
        throw std::runtime_error("no button at " + path);
    }
    return *button;
}

std::string GameHost::StarsUnder(const Engine::SceneObject* root, const std::string& slots) {
    std::string shown;
    for (int i = 1; i <= Quillmoor::Utilities::RoundStars::MAX; ++i) {
        const std::string slot = slots + std::to_string(i);
        const bool earned = PartUnder(root, slot + "/Earned").IsActiveSelf();
        const bool missed = PartUnder(root, slot + "/Missed").IsActiveSelf();
        // A slot showing both counts as "E" and one showing neither as "-", so the returned text
        // keeps its length even when this fails.
        EXPECT_NE(earned, missed) << "one of the two shows in " << slot;
        shown += earned ? "E" : "-";
    }
    return shown;
}

void GameHost::Tap(const Engine::Button& button) {
    const Engine::Rect rect = button.GetSceneObject().GetRectTransform()->GetWorldRect();
    // The middle is the lower-left corner plus half the size: a button from (100, 40) measuring
    // 200 by 60 is tapped at (200, 70).
    _host.Tap(rect.Min() + rect.Size() * 0.5f);
}

void GameHost::Wait(float seconds, const std::function<void()>& eachFrame) {
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses no
    // frame: 2 s gives 120 frames, 0.01 s one and 0.005 s none.
    const int frames = static_cast<int>(seconds / EngineHost::DEFAULT_FRAME_TIME + 0.5f);
    for (int i = 0; i < frames; ++i) {
        _host.Step();
        if (eachFrame) {
            eachFrame();
        }
    }
}

bool GameHost::TapPlay() {
    auto* menu = Entity<Quillmoor::UI::UIWMain>();
    // A menu that is not there and a menu without a live button both give null, and then no frame
    // is stepped.
    Engine::Button* play = menu ? Quillmoor::AppCore::AutoPlayer::FirstLiveButton(menu->GetSceneObject()) : nullptr;
    if (play) {
        Tap(*play);
    }
    return play != nullptr;
}

void GameHost::PressKey(Engine::Key key, float settle, std::optional<Engine::Key> held) {
    KeyPress::Make(_host, key, held);
    // With the default settle of 0 this adds no frames to those of the key press itself.
    Wait(settle);
}

void GameHost::Launch(float seconds, const std::function<void()>& eachFrame) {
    // Neither expectation stops the function, so the time is stepped through even when play could
    // not be tapped.
    EXPECT_TRUE(IsOpen<Quillmoor::UI::UIWMain>()) << "play is tapped in the main menu";
    EXPECT_TRUE(TapPlay()) << "the menu has a play button";
    Wait(seconds, eachFrame);
}

Quillmoor::DataContainers::LevelData& GameHost::Level() {
    // Nothing is checked on the way, so the world manager must be there with a level loaded;
    // LevelOnScreen can tell beforehand.
    return *Manager<Quillmoor::AppManagers::MWorld>()->CurrentLevel.Value().Get();
}

int32_t GameHost::RoundReward(int32_t level) {
    return Manager<Quillmoor::AppManagers::MConfig>()->Levels()->GetRoundReward(level);
}

bool GameHost::WinLevelOnScreen() {
    // PlaySolution cuts the count to the length of the solution, so the largest one plays it all.
    return PlaySolution(SIZE_MAX);
}

void GameHost::PlaySolutionStartOnScreen(size_t moves) {
    // The result is dropped, since the first part of a solution need not win the level.
    PlaySolution(moves);
}

std::vector<Quillmoor::Utilities::LevelMove> GameHost::SolutionOnScreen() {
    auto* world = Manager<Quillmoor::AppManagers::MWorld>();
    const Quillmoor::DataContainers::LevelDescription* shown = world ? world->CurrentLevelDescription() : nullptr;
    if (shown == nullptr) {
        ADD_FAILURE() << "no level is on screen";
        return {};
    }
    const auto solution = Quillmoor::Utilities::LevelSolver::Solve(*shown);
    // A solution without rolls counts as a failure too, so an empty list returned from here means
    // that the test has already failed, which PlaySolution relies on.
    if (!solution || solution->moves.empty()) {
        ADD_FAILURE() << "level " << shown->name << " has no rolls that win it";
        return {};
    }
    return solution->moves;
}

bool GameHost::PlaySolution(size_t count) {
    std::vector<Quillmoor::Utilities::LevelMove> moves = SolutionOnScreen();
    if (moves.empty()) {
        return false;
    }
    // The smaller count is taken because resize would otherwise pad the list with default moves:
    // of 8 rolls, a count of 3 leaves 3 and a count of 10 leaves all 8.
    moves.resize(std::min(count, moves.size()));
    return Roll(std::move(moves));
}

bool GameHost::Roll(std::vector<Quillmoor::Utilities::LevelMove> moves) {
    using Quillmoor::AppCore::SolutionPlayback;
    // Read before the list is moved into the playback, as the frame limit below depends on it.
    const size_t count = moves.size();
    auto playback = SolutionPlayback::Play(
        Engine::Ref<Quillmoor::AppManagers::MWorld>(Manager<Quillmoor::AppManagers::MWorld>()), std::move(moves));
    // The playback advances as frames are stepped. The limit grows from the number of rolls and
    // keeps a stuck playback from stepping forever.
    _host.RunUntil([&playback] { return playback.IsCompleted(); },
                   static_cast<int>(SolutionPlayback::MaxFrames(count)));
    EXPECT_TRUE(playback.IsCompleted()) << "the rolls were played out";
    // The result is asked for only once the playback has completed; one that ran out of frames
    // counts as not won.
    return playback.IsCompleted() && playback.GetResult();
}

glm::vec2 GameHost::FirstCubeOnScreen(glm::vec3 offset) {
    const auto& cubes = Quillmoor::Components::CRollingCube::GetAllComponents();
    const Engine::Camera* camera = Engine::Camera::Main();
    // The count is tested first, so the first cube is not touched when there is none.
    if (cubes.Count() == 0 || !cubes[0]->OffsetTrans || camera == nullptr) {
        ADD_FAILURE() << "no cube on screen";
        return {};
    }
    // The offset is added in the world before projecting, so what it amounts to in pixels depends
    // on the camera.
    return glm::vec2(camera->WorldToScreenPoint(cubes[0]->OffsetTrans->GetTransform().GetPosition() + offset));
}

glm::vec2 GameHost::TutorFingerOnScreen() {
    auto* finger = Entity<Quillmoor::UI::UIPTutorFinger>();
    if (finger == nullptr) {
        ADD_FAILURE() << "no tutorial finger";
        return {};
    }
    return finger->Finger().Rect()->GetWorldRect().Center();
}

int GameHost::LevelOnScreen() {
    auto* world = Manager<Quillmoor::AppManagers::MWorld>();
    // The number is read only while a level description is set, which leaves 0 to mean that no
    // level is there.
    return world && world->CurrentLevelDescription() ? world->CurrentLevelAnalyticsData().LevelNumber : 0;
}

std::string GameHost::LevelLabel() {
    auto* indicator = Entity<Quillmoor::UI::UIPLevelIndicator>();
    auto* label =
        indicator ? Find<Engine::Label>(indicator->GetSceneObject(), "SafeArea/Content/_currentLevelText") : nullptr;
    // A missing label gives a text of its own, which a failed comparison then shows; RoundEndText
    // gives an empty one instead.
    return label ? label->GetText() : "(no level label)";
}

std::string GameHost::RoundEndText(const std::string& path) {
    auto* roundEnd = Entity<Quillmoor::UI::UIWRoundEnd>();
    auto* label = roundEnd ? Find<Engine::Label>(roundEnd->GetSceneObject(), path) : nullptr;
    return label ? label->GetText() : "";
}

bool GameHost::TapContinue() {
    auto* roundEnd = Entity<Quillmoor::UI::UIWRoundEnd>();
    // Looked up without a test failure, unlike ButtonOf, so the caller decides what a missing
    // button means.
    auto* button = roundEnd ? Find<Engine::Button>(roundEnd->GetSceneObject(), ROUND_END_CONTINUE) : nullptr;
    if (button) {
        Tap(*button);
    }
    return button != nullptr;
}

Engine::CanvasGroup* GameHost::FadeOverlay() {
    auto* ui = Manager<Bramblekit::Core::UI::Manager::UIManager>();
    return ui ? Find<Engine::CanvasGroup>(ui->GetSceneObject(), "FadeImage") : nullptr;
}

void GameHost::Quit() {
    _host.Quit();
    // Saved after the quit sequence, so that preferences set during it are written as well.
    Engine::Preferences::Current().Save();
}

bool GameHost::StoreReturningPlayer(const std::filesystem::path& dataDir, int32_t levelsWon) {
    // Call this before creating the GameHost on the same folder, so that its boot finds these
    // values. The store is local and gone on return, before the game opens its own.
    Engine::SqlitePreferenceStore store(dataDir / Engine::SqlitePreferenceStore::FILE_NAME);
    store.SetInt(Quillmoor::AppManagers::MData::LEVEL_KEY, levelsWon);
    store.SetInt(Quillmoor::AppManagers::MData::TUTORIAL_COMPLETED_KEY, 1);
    return store.Save();
}

} // namespace Testing
