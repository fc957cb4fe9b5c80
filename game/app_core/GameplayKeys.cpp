#include "game/app_core/GameplayKeys.h"

#include <array>
#include <utility>

#include "engine/core/Keyboard.h"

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

} // namespace

void GameplayKeys::OnUpdate() {
    ReadSelectionKeys();
    ReadRoundKeys();
}

void GameplayKeys::ReadSelectionKeys() {
    if (!_cubes) {
        return;
    }
    if (Keyboard::WasPressedThisFrame(Key::Tab)) {
        _cubes->SelectNextCube(ShiftHeld() ? -1 : 1);
    }
    static constexpr std::array<std::pair<Key, Int2>, 4> ARROWS = {
        {{Key::Left, Int2::left}, {Key::Right, Int2::right}, {Key::Up, Int2::up}, {Key::Down, Int2::down}}};
    for (const auto& [key, dir] : ARROWS) {
        if (Keyboard::WasPressedThisFrame(key)) {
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
    const bool redo = (Keyboard::WasPressedThisFrame(Key::Z) && ShiftHeld()) ||
                      (Keyboard::WasPressedThisFrame(Key::Y) && ControlHeld());
    if (redo) {
        Events::RedoRequested.Execute();
    } else if (Keyboard::WasPressedThisFrame(Key::Z)) {
        Events::UndoRequested.Execute();
    }
}

} // namespace Quillmoor::AppCore
