// Playing with the keyboard: Tab and Shift+Tab move the selection between the cubes (the selection
// cube is the focus mark), the arrow keys roll the selected cube (or pick one when none is
// selected), R resets the level, Z or Ctrl+Z takes the last roll back, Shift+Z, Ctrl+Shift+Z or
// Ctrl+Y makes it again, H asks for a hint. It sits beside the gameplay systems, so every scene
// that plays levels has it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/systems/ESRollingCubeBehaviour.h"

namespace Quillmoor::AppCore {

class GameplayKeys final : public Engine::Component {
public:
    explicit GameplayKeys(Engine::Ref<Systems::ESRollingCubeBehaviour> cubes) : _cubes(std::move(cubes)) {}

protected:
    void OnUpdate() override;

private:
    void ReadSelectionKeys();
    static void ReadRoundKeys();

    Engine::Ref<Systems::ESRollingCubeBehaviour> _cubes;
};

} // namespace Quillmoor::AppCore
