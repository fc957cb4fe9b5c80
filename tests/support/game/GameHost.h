// The whole game on a headless engine: the shipped assets, the start scene and the main scene with
// every manager and the real UI, booted until start-up has finished. Tests reach the managers and
// windows by class, press the real buttons with taps on their screen rectangles and roll the
// cubes with the game's own solution playback, through pointer drags.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Key.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/data_containers/LevelData.h"
#include "game/utilities/LevelSolver.h"

#include "tests/support/EngineHost.h"

namespace Testing {

class GameHost {
public:
    /// How the game is booted.
    struct Options {
        /// The player's store in this folder (a new player's when the folder holds none); empty:
        /// the host's in-memory store, which starts as a new player's too.
        std::filesystem::path dataDir;
        /// The run acts as if the development configuration enabled the debug panel, as with the
        /// game's --debug.
        bool debug = false;
        /// The levels spawn the game's character. Without it nothing walks, so no roll waits for
        /// a walk to end.
        bool withCharacter = true;
    };

    /// Frames of 1/60 s; boots the game as `options` say and steps until start-up has finished
    /// and the main menu is open.
    explicit GameHost(const Options& options);
    /// Boots on the host's in-memory store or, with `dataDir`, on the player's store there.
    explicit GameHost(const std::filesystem::path& dataDir = {}) : GameHost(Options{dataDir}) {}
    EngineHost& Host() { return _host; }

    template <class T> T* Manager() { return Bramblekit::Core::ManagersCore::Managers::Resolve<T>(); }
    template <class T> T* Entity() {
        auto* ui = Manager<Bramblekit::Core::UI::Manager::UIManager>();
        return ui ? ui->ResolveUIEntity<T>() : nullptr;
    }
    /// The object under `root` named by the '/'-separated `path` of child names, or null.
    static Engine::SceneObject* Find(const Engine::SceneObject& root, const std::string& path);
    template <class T> static T* Find(const Engine::SceneObject& root, const std::string& path) {
        Engine::SceneObject* object = Find(root, path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The object at `path` under the UI entity `T`; a test failure when the entity or the object
    /// is not there.
    template <class T> Engine::SceneObject& Part(const std::string& path) {
        T* entity = Entity<T>();
        return PartUnder(entity ? &entity->GetSceneObject() : nullptr, path);
    }
    /// The button at `path` under the UI entity `T`; a test failure when it is not there.
    template <class T> Engine::Button& ButtonOf(const std::string& path) { return ButtonAt(Part<T>(path), path); }
    /// The text of the label at `path` under the UI entity `T`.
    template <class T> std::string TextOf(const std::string& path) {
        return Part<T>(path).template GetComponent<Engine::Label>()->GetText();
    }
    /// Whether the UI entity `T` is there and open.
    template <class T> bool IsOpen() {
        const T* entity = Entity<T>();
        return entity && entity->IsOpen.Value();
    }
    /// Steps until the UI entity `T` is open, for at most `maxFrames` frames; whether it opened.
    template <class T> bool WaitUntilOpen(int maxFrames) {
        return _host.RunUntil([this] { return IsOpen<T>(); }, maxFrames);
    }
    /// The star slots `slots`1, `slots`2, ... under the UI entity `T`, "E" for an earned star and
    /// "-" for a missed one; a test failure for a slot that shows both or neither.
    template <class T> std::string StarsOf(const std::string& slots) {
        T* entity = Entity<T>();
        return StarsUnder(entity ? &entity->GetSceneObject() : nullptr, slots);
    }
    /// Taps the middle of `button`'s rectangle on the screen.
    void Tap(const Engine::Button& button);
    /// Taps the button at `path` under the UI entity `T`.
    template <class T> void TapOn(const std::string& path) { Tap(ButtonOf<T>(path)); }
    /// Presses `key` in a frame of its own (with `held` held around it when given), then steps
    /// for `settle` seconds of game time.
    void PressKey(Engine::Key key, float settle = 0.f, std::optional<Engine::Key> held = std::nullopt);
    /// Steps for `seconds` of game time, calling `eachFrame` after every frame when given.
    void Wait(float seconds, const std::function<void()>& eachFrame = {});
    /// Taps the main menu's play button; whether the menu had one to tap.
    bool TapPlay();
    /// Taps play in the main menu, which must be open, and steps for `seconds` of game time,
    /// calling `eachFrame` after every frame when given.
    void Launch(float seconds, const std::function<void()>& eachFrame = {});
    /// The level on screen.
    Quillmoor::DataContainers::LevelData& Level();
    /// What a round won at the progress `level` (the levels won before it) pays.
    int32_t RoundReward(int32_t level);
    /// The solver's rolls for the level on screen; a test failure, and no rolls, when no level is
    /// on screen or no rolls win it.
    std::vector<Quillmoor::Utilities::LevelMove> SolutionOnScreen();
    /// Rolls the cubes of the level on screen along `moves` with pointer drags, through the game's
    /// solution playback; whether that won.
    bool Roll(std::vector<Quillmoor::Utilities::LevelMove> moves);
    /// Rolls the cubes of the level on screen, shipped or generated, along the solver's solution
    /// with pointer drags; whether that won.
    bool WinLevelOnScreen();
    /// Rolls the cubes along the first `moves` rolls of the solver's solution the same way.
    void PlaySolutionStartOnScreen(size_t moves);
    /// Where the body of the level's first cube, moved by `offset` in the world, is on the screen;
    /// a test failure, and the origin, when no cube is there.
    static glm::vec2 FirstCubeOnScreen(glm::vec3 offset = {});
    /// Where the centre of the tutorial's finger is drawn on the screen; a test failure, and the
    /// origin, when the game has no finger panel.
    glm::vec2 TutorFingerOnScreen();
    /// The number of the level on screen, counted from 1; 0 with none.
    int LevelOnScreen();
    /// The text of the menu's level indicator.
    std::string LevelLabel();
    /// The text of the label at `path` under the round-end window; empty when it is not there.
    std::string RoundEndText(const std::string& path);
    /// Taps the round-end window's continue button; whether the window had one to tap.
    bool TapContinue();

    static constexpr const char* ROUND_END_CONTINUE = "SafeArea/Card/WinVariant/WithoutAdsWinPart/ContinueButton";
    static constexpr const char* ROUND_END_REWARD = "SafeArea/Card/WinVariant/WithoutAdsWinPart/Reward/Amount";
    static constexpr const char* ROUND_END_LEVEL = "SafeArea/Card/WinVariant/Level";
    /// The UI manager's fade overlay, or null before the UI manager is there.
    Engine::CanvasGroup* FadeOverlay();
    /// The quit sequence and the save the game makes at exit.
    void Quit();
    /// Writes a returning player's store into `dataDir`: `levelsWon` levels won and the tutorial
    /// done; whether it was saved.
    static bool StoreReturningPlayer(const std::filesystem::path& dataDir, int32_t levelsWon);

private:
    /// The game's own boot with the player's store in `options.dataDir`, or the same steps on the
    /// in-memory store.
    void Boot(const Options& options);
    static Engine::SceneObject& PartUnder(const Engine::SceneObject* root, const std::string& path);
    static Engine::Button& ButtonAt(Engine::SceneObject& part, const std::string& path);
    static std::string StarsUnder(const Engine::SceneObject* root, const std::string& slots);
    /// Plays the first `count` rolls of the solution (all of them for a larger count); whether
    /// that won.
    bool PlaySolution(size_t count);

    EngineHost _host;
};

} // namespace Testing
