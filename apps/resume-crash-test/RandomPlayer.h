// A player pressing keys at random through rounds of the whole game on a headless host: it taps
// the main menu's play button, then keeps selecting cubes (Tab), rolling them (arrows), now and
// then taking rolls back (Z) or resetting (R), and more often making the roll a hint names, with
// a random number of frames between presses; so its rounds are won now and then, and it taps the
// round-end window's button and plays on at the next level.
#pragma once

#include <cstdint>
#include <random>

#include "engine/host/Host.h"
#include "engine/reactive/Disposable.h"

#include "framework/core/ui/UIEntity.h"

namespace ResumeCrashTest {

class RandomPlayer {
public:
    RandomPlayer(Engine::Host& host, uint32_t seed);

    /// Steps until start-up has finished and the play button has been tapped; false when either
    /// did not come.
    bool StartRound();
    /// Taps the open menu's or round-end window's button, or, in a round, presses one key (or a
    /// few Tabs and an arrow) or makes the hinted roll; then lets some frames pass.
    void PlayAStep();

private:
    /// Taps the first live button of `entity` when it is open; whether it was.
    bool TapIfOpen(const Bramblekit::Core::UI::UIEntity* entity);
    /// Rolls the cube the level's hint names, through a pointer drag, unless the character walks.
    void RollTowardAWin();
    void Press(Engine::Key key);
    void Wait(int frames);
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    Engine::Host& _host;
    std::mt19937 _random;
    bool _walking = false;
    Engine::Disposable _walks;
    Engine::Disposable _rounds;
};

} // namespace ResumeCrashTest
