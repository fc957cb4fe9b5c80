/*
 * Turns key presses into cube selection, rolls and round events, polled once per frame. OnUpdate
 * lets both readers run only while Active() holds; when the keys follow rounds, the subscriptions
 * made in OnCreate keep the flag behind it. Selection and rolls go straight to the cube behaviour,
 * while reset, hint, pause, undo and redo leave as events for others to carry out.
 */
#include "game/app_core/GameplayKeys.h"

#include <array>
#include <utility>

#include "engine/core/Keyboard.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/UIFocus.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"

namespace Quillmoor::AppCore {

using Bramblekit::Utilities::Int2;
using Engine::Key;
using Engine::Keyboard;

namespace {

bool ShiftHeld() {
    return Keyboard::IsHeld(Key::LeftShift) || Keyboard::IsHeld(Key::RightShift);
}

bool ControlHeld() {
    return Keyboard::IsHeld(Key::LeftControl) || Keyboard::IsHeld(Key::RightControl);
}

/// A fresh push of `key` this frame: a held stick's repeats are left to the menus, so holding the
/// stick rolls a cube once, as holding an arrow key does.
bool PushedThisFrame(Key key) {
    return Keyboard::WasPressedThisFrame(key) && !Keyboard::WasRepeatedThisFrame(key);
}

} // namespace

void GameplayKeys::OnCreate() {
    if (!_followRounds) {
        return;
    }
    // The handlers capture a bare `this`, so AddTo ties each subscription to the scene object's
    // lifetime.
    Events::RoundStarted.Subscribe([this] { _roundRunning = true; }).AddTo(GetSceneObject());
    Events::RoundFinished.Subscribe([this](const bool&) { _roundRunning = false; }).AddTo(GetSceneObject());
    // Unpausing sets the flag again, so play resumes without another RoundStarted.
    Events::RoundPaused.Subscribe([this](const bool& paused) { _roundRunning = !paused; }).AddTo(GetSceneObject());
    const auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    if (auto* focus = ui ? ui->GetSceneObject().GetComponent<Bramblekit::Core::UI::UIFocus>() : nullptr) {
        // The focus component holds this callback from another object, so the Ref is tested first:
        // once the keys are gone, the focus no longer yields.
        focus->SetYieldWhile([keys = Engine::Ref<GameplayKeys>(this)] { return keys && keys->Active(); });
    }
}

void GameplayKeys::OnUpdate() {
    if (!Active()) {
        return;
    }
    ReadSelectionKeys();
    ReadRoundKeys();
}

void GameplayKeys::ReadSelectionKeys() {
    // Without a cube behaviour only these keys fall silent; ReadRoundKeys still runs.
    if (!_cubes) {
        return;
    }
    if (Keyboard::WasPressedThisFrame(Key::Tab)) {
        _cubes->SelectNextCube(ShiftHeld() ? -1 : 1);
    }
    static constexpr std::array<std::pair<Key, Int2>, 4> ARROWS = {
        {{Key::Left, Int2::left}, {Key::Right, Int2::right}, {Key::Up, Int2::up}, {Key::Down, Int2::down}}};
    for (const auto& [key, dir] : ARROWS) {
        if (PushedThisFrame(key)) {
            _cubes->RollSelectedCube(dir);
        }
    }
}

void GameplayKeys::ReadRoundKeys() {
    if (Keyboard::WasPressedThisFrame(Key::R)) {
        Events::LevelReset.Execute();
    }
    if (Keyboard::WasPressedThisFrame(Key::H)) {
        Events::HintRequested.Execute();
    }
    if (Keyboard::WasPressedThisFrame(Key::Escape)) {
        Events::PauseRequested.Execute();
    }
    // Redo is decided before undo because both use Z: Shift+Z would otherwise also match the undo
    // branch. Control is not looked at for Z, so Z and Ctrl+Z both undo, while Y without Control
    // does nothing.
    const bool redo = (Keyboard::WasPressedThisFrame(Key::Z) && ShiftHeld()) ||
                      (Keyboard::WasPressedThisFrame(Key::Y) && ControlHeld());
    if (redo) {
        Events::RedoRequested.Execute();
    } else if (Keyboard::WasPressedThisFrame(Key::Z)) {
        Events::UndoRequested.Execute();
    }
}

} // namespace Quillmoor::AppCore
