// Playing with the keyboard: Tab and Shift+Tab move the selection between the cubes (the selection
// cube is the focus mark), the arrow keys roll the selected cube once per push, a held stick's
// repeats aside (or pick one when none is selected), R resets the level, Z or Ctrl+Z takes the last
// roll back, Shift+Z, Ctrl+Shift+Z or Ctrl+Y makes it again, H asks for a hint, Esc asks for the
// pause panel. It sits beside the gameplay systems, so every scene that plays levels has it. In the
// game the keys follow the rounds: they do nothing until a round starts, while the round is paused
// and once it has finished, so the board behind the menu and the round-end window stays still;
// while they play, the UI's keyboard focus stands aside.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "game/systems/ESRollingCubeBehaviour.h"

namespace Quillmoor::AppCore {

class GameplayKeys final : public Engine::Component {
public:
    /// With `followRounds` the keys wait for a round; without, they always play (the level tool
    /// and tests load levels without rounds).
    GameplayKeys(Engine::Ref<Systems::ESRollingCubeBehaviour> cubes, bool followRounds)
        : _cubes(std::move(cubes)), _followRounds(followRounds) {}

    /// Whether the keys play now.
    bool Active() const { return !_followRounds || _roundRunning; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ReadSelectionKeys();
    static void ReadRoundKeys();

    Engine::Ref<Systems::ESRollingCubeBehaviour> _cubes;
    bool _followRounds;
    bool _roundRunning = false;
};

} // namespace Quillmoor::AppCore
