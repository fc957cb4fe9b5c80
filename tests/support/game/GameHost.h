// The whole game on a headless engine: the shipped assets, the start scene and the main scene with
// every manager and the real UI, booted until start-up has finished. Tests reach the managers and
// windows by class and press the real buttons with taps on their screen rectangles.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "tests/support/EngineHost.h"

namespace Testing {

class GameHost {
public:
    /// Frames of 1/60 s; boots the game and steps until start-up has finished.
    GameHost();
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
    /// Steps for `seconds` of game time.
    void Wait(float seconds);

private:
    EngineHost _host;
};

} // namespace Testing
