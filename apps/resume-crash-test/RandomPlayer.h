// A player pressing keys at random through a round of the whole game on a headless host: it taps
// the main menu's play button, then keeps selecting cubes (Tab), rolling them (arrows) and now and
// then taking rolls back (Z) or resetting (R), with a random number of frames between presses.
#pragma once

#include <cstdint>
#include <random>

#include "engine/host/Host.h"

namespace ResumeCrashTest {

class RandomPlayer {
public:
    RandomPlayer(Engine::Host& host, uint32_t seed) : _host(host), _random(seed) {}

    /// Steps until start-up has finished and the play button has been tapped; false when either
    /// did not come.
    bool StartRound();
    /// Presses one key (or a few Tabs and an arrow) and lets some frames pass.
    void PlayAStep();

private:
    void Press(Engine::Key key);
    void Wait(int frames);
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    Engine::Host& _host;
    std::mt19937 _random;
};

} // namespace ResumeCrashTest
