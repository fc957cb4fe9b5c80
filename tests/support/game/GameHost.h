// The whole game on a headless engine: the shipped assets, the start scene and the main scene with
// every manager and the real UI, booted until start-up has finished. Tests reach the managers and
// windows by class, press the real buttons with taps on their screen rectangles and roll the
// cubes with the game's own solution playback, through pointer drags.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "tests/support/EngineHost.h"

namespace Testing {

class GameHost {
public:
    /// Frames of 1/60 s; boots the game on the host's in-memory store or, with `dataDir`, on the
    /// player's store in that folder, and steps until start-up has finished.
    explicit GameHost(const std::filesystem::path& dataDir = {});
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
    /// Taps the middle of `button`'s rectangle on the screen.
    void Tap(const Engine::Button& button);
    /// Steps for `seconds` of game time, calling `eachFrame` after every frame when given.
    void Wait(float seconds, const std::function<void()>& eachFrame = {});
    /// Rolls the cubes of the level on screen along the solver's solution with pointer drags;
    /// whether that won.
    bool WinLevelOnScreen();
    /// The UI manager's fade overlay, or null before the UI manager is there.
    Engine::CanvasGroup* FadeOverlay();
    /// The quit sequence and the save the game makes at exit.
    void Quit();

private:
    EngineHost _host;
};

} // namespace Testing
