// Walks the game to one of its screens the way a player would, by taps on the real buttons, and
// quits once the screen has settled, so the desktop runner saves that frame. The round's end is
// asked for with the game's own win and lose events instead of solving the level.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/async/AsyncTask.h"
#include "engine/ui/Button.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::Tools {

class ScreenTour final : public Bramblekit::Utilities::MBWithLog {
public:
    /// The screens the tour knows: "menu", "settings", "gameplay", "pause", "win", "loss",
    /// "levels" (the level list, after twelve levels counted as won) and "quit" (the question Esc
    /// asks on the menu).
    static bool Knows(const std::string& screen);

    explicit ScreenTour(std::string screen) : _screen(std::move(screen)) {}

protected:
    void OnStart() override { Walk().Forget(); }

private:
    Engine::AsyncTask<> Walk();
    Engine::AsyncTask<> Play();
    Engine::AsyncTask<> EndRound(bool victory);
    /// Presses and releases a pointer on the middle of `button`, a frame apart.
    static Engine::AsyncTask<> Tap(const Engine::Button& button);

    std::string _screen;
};

} // namespace Quillmoor::Tools
