// The game playing itself, for demos and long runs: at the main menu it taps the window's button,
// it rolls the cubes along the level solver's solution with pointer drags, and at the round-end
// window it taps the window's button; after the last round, once the menu is back, it asks the
// application to quit. Everything it does goes through pointer input, as a finger would, so the
// same screens, bindings and guards as in a player's game are at work.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/async/AsyncTask.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include "framework/core/ui/UIEntity.h"
#include "framework/utilities/MBWithLog.h"

#include "game/utilities/LevelSolver.h"

namespace Quillmoor::AppCore {

class AutoPlayer final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Seconds a screen is left alone after it opened, so its show has ended before the tap.
    static constexpr float SETTLE_SECONDS = 1.f;
    /// Seconds a tap is given to have its effect before the player taps again.
    static constexpr float RESPONSE_SECONDS = 5.f;
    /// Taps on one screen before the player gives up on it.
    static constexpr int TAP_ATTEMPTS = 3;
    /// Seconds the player waits for a screen to open before it gives up.
    static constexpr float SCREEN_TIMEOUT_SECONDS = 30.f;

    explicit AutoPlayer(int rounds) : _rounds(rounds) {}

    /// Rounds played up to the round-end window's button.
    int RoundsPlayed() const { return _roundsPlayed; }
    /// Every round was played and the menu is back.
    bool IsDone() const { return _done; }
    /// Why the player stopped short; none while it plays or once it is done.
    const std::optional<std::string>& Failure() const { return _failure; }

    /// The first button under `root`, in hierarchy order, that is active and can be pressed.
    static Engine::Button* FirstLiveButton(const Engine::SceneObject& root);

protected:
    void OnStart() override;

private:
    Engine::AsyncTask<> Play();
    /// Taps play in the main menu until the round has started.
    Engine::AsyncTask<bool> StartRound();
    /// Rolls the cubes of the level on screen along its solution until the round is won.
    Engine::AsyncTask<bool> WinRound();
    /// Taps the round-end window's button until the main menu is back.
    Engine::AsyncTask<bool> LeaveRoundEnd();
    /// Waits for `entity` to be open and settled, taps its first live button and waits for
    /// `effect`; taps again, up to TAP_ATTEMPTS times, while the effect does not come.
    Engine::AsyncTask<bool> TapUntil(Bramblekit::Core::UI::UIEntity* entity, std::function<bool()> effect);
    /// The solution of the level with list index `index`, solved once and kept.
    const Utilities::LevelSolution* SolutionOf(size_t index);
    void Fail(std::string reason);

    int _rounds;
    int _roundsPlayed = 0;
    bool _done = false;
    std::optional<std::string> _failure;
    std::map<size_t, std::optional<Utilities::LevelSolution>> _solutions;
};

} // namespace Quillmoor::AppCore
