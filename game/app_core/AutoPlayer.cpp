/*
 * Plays the requested rounds as a chain of coroutines: Play awaits StartRound, WinRound and
 * LeaveRoundEnd in turn, and each answers false after calling Fail, which records the reason and
 * asks the application to quit. The first failure therefore ends the run. Success is read from the
 * game itself, through the round signals and the menu's open state, not from a tap having been
 * made. The timeouts and settling pauses count unscaled time, so they run on while game time is
 * slowed or stopped.
 */
#include "game/app_core/AutoPlayer.h"

#include "engine/async/Delay.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/UIM.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/PointerGestures.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

namespace Quillmoor::AppCore {

namespace {

using Bramblekit::Core::UI::UIM;

/// Waits until `done` holds, for at most `seconds` of unscaled time; completes with whether it held.
Engine::AsyncTask<bool> WaitAtMost(std::function<bool()> done, float seconds) {
    // The deadline and the by-value done both live in the coroutine's frame, so the lambda below
    // can refer to them for the whole wait.
    const double until = Engine::Time::UnscaledTime() + seconds;
    // Named outside the co_await: g++ 12 destroys what is made inside one twice.
    Engine::WaitUntilAwaiter wait = Engine::WaitUntil([&] { return done() || Engine::Time::UnscaledTime() >= until; });
    co_await wait;
    // Asked once more, because the wait also ends at the deadline; a condition that comes true
    // just then still counts.
    co_return done();
}

glm::vec2 MiddleOf(const Engine::Button& button) {
    const Engine::Rect rect = button.GetSceneObject().GetRectTransform()->GetWorldRect();
    return rect.Min() + rect.Size() * 0.5f;
}

} // namespace

Engine::Button* AutoPlayer::FirstLiveButton(const Engine::SceneObject& root) {
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>()) {
        if (button->IsActiveAndEnabled() && button->IsEffectivelyInteractable()) {
            return button;
        }
    }
    // TapUntil wraps this null in an empty Ref, which its reach test treats as not yet tappable.
    return nullptr;
}

void AutoPlayer::OnStart() {
    Play();
}

Engine::AsyncTask<> AutoPlayer::Play() {
    co_await Engine::WaitUntil([] { return AppCore::AppInitialized().Value(); });
    for (int round = 1; round <= _rounds; ++round) {
        // No await inside || or &&: g++ 12 goes on before the awaited task has completed.
        if (!co_await StartRound()) {
            co_return;
        }
        if (!co_await WinRound()) {
            co_return;
        }
        if (!co_await LeaveRoundEnd()) {
            co_return;
        }
        // Counted only once the menu is back, so a failure in the third round leaves 2 here and
        // Fail names round 3.
        ++_roundsPlayed;
    }
    _done = true;
    Log(Engine::Format("Played {0} rounds; quitting at the menu.", _roundsPlayed));
    Engine::Application::Quit();
}

Engine::AsyncTask<bool> AutoPlayer::StartRound() {
    UI::UIWMain* menu = co_await UIM::ResolveUIEntityAsync<UI::UIWMain>(SCREEN_TIMEOUT_SECONDS);
    bool started = false;
    // Subscribed before the tap, since the signal calls its subscribers synchronously and a later
    // subscription could miss it.
    Engine::Disposable onStart = Events::RoundStarted.Subscribe([&started] { started = true; });
    // A menu that did not resolve is null here; TapUntil answers false for it, which leads to
    // Fail.
    Engine::AsyncTask<bool> tapped = TapUntil(menu, [&started] { return started; });
    if (!co_await tapped) {
        Fail("the main menu's button did not start a round");
        co_return false;
    }
    co_return true;
}

Engine::AsyncTask<bool> AutoPlayer::WinRound() {
    // The gameplay window and the camera settle before the first drag.
    co_await Engine::Delay(SETTLE_SECONDS, Engine::TimeScaleType::UNSCALED);
    auto* world = Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MWorld>();
    const int number = world ? world->CurrentLevelAnalyticsData().LevelNumber : 0;
    // Without a world the number is 0, so the first test also keeps the null pointer from being
    // used. Level numbers count from 1 and list indexes from 0: of five levels, number 5 passes as
    // index 4 and number 6 is refused.
    if (number < 1 || static_cast<size_t>(number) > world->Levels().Count()) {
        Fail("no level is on screen");
        co_return false;
    }
    const Utilities::LevelSolution* solution = SolutionOf(static_cast<size_t>(number - 1));
    if (solution == nullptr) {
        Fail(Engine::Format("the solver found no solution of level {0}", number));
        co_return false;
    }
    bool finished = false;
    Engine::Disposable onFinish = Events::RoundFinished.Subscribe([&finished](const bool&) { finished = true; });
    Engine::AsyncTask<bool> playback = SolutionPlayback::Play(Engine::Ref<AppManagers::MWorld>(world), solution->moves);
    // The playback's own result is not used; what counts is whether RoundFinished was fired by the
    // time it completes.
    co_await playback;
    if (!finished) {
        Fail(Engine::Format("level {0} was not won by its solution", number));
        co_return false;
    }
    co_return true;
}

Engine::AsyncTask<bool> AutoPlayer::LeaveRoundEnd() {
    UI::UIWRoundEnd* roundEnd = co_await UIM::ResolveUIEntityAsync<UI::UIWRoundEnd>(SCREEN_TIMEOUT_SECONDS);
    UI::UIWMain* menu = co_await UIM::ResolveUIEntityAsync<UI::UIWMain>(SCREEN_TIMEOUT_SECONDS);
    bool back = false;
    // The effect below reads the menu, so it must exist before the first tap; without it back
    // stays false and the round fails.
    if (menu) {
        Engine::AsyncTask<bool> tapped = TapUntil(roundEnd, [menu] { return menu->IsOpen.Value(); });
        back = co_await tapped;
    }
    if (!back) {
        Fail("the round-end window's button did not bring the main menu back");
        co_return false;
    }
    co_return true;
}

Engine::AsyncTask<bool> AutoPlayer::TapUntil(Bramblekit::Core::UI::UIEntity* entity, std::function<bool()> effect) {
    if (!entity) {
        co_return false;
    }
    Engine::AsyncTask<bool> opened = WaitAtMost([entity] { return entity->IsOpen.Value(); }, SCREEN_TIMEOUT_SECONDS);
    if (!co_await opened) {
        co_return false;
    }
    // The effect is checked before each attempt, so one that has already come prevents another
    // tap. An attempt takes up to 1 + 5 + 5 seconds besides the tap itself, so three take about
    // 33.
    for (int attempt = 0; attempt < TAP_ATTEMPTS && !effect(); ++attempt) {
        co_await Engine::Delay(SETTLE_SECONDS, Engine::TimeScaleType::UNSCALED);
        // The tap waits until it would land on the button, not on a fade or transition over it.
        const Engine::Ref<Engine::Button> button(FirstLiveButton(entity->GetSceneObject()));
        // The button is looked up anew for each attempt and held as a Ref, tested at every check
        // because it may disappear during the wait.
        Engine::AsyncTask<bool> reachable = WaitAtMost(
            [button] { return button && PointerGestures::Reaches(MiddleOf(*button), button->GetSceneObject()); },
            RESPONSE_SECONDS);
        if (co_await reachable) {
            co_await PointerGestures::Tap(MiddleOf(*button));
        }
        // Runs even when no tap was made, so an effect that comes about otherwise is still
        // noticed.
        Engine::AsyncTask<bool> response = WaitAtMost(effect, RESPONSE_SECONDS);
        co_await response;
    }
    co_return effect();
}

const Utilities::LevelSolution* AutoPlayer::SolutionOf(size_t index) {
    auto found = _solutions.find(index);
    if (found == _solutions.end()) {
        auto* world = Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MWorld>();
        // A level without a solution is stored as an empty optional and not solved again. Map
        // entries stay where they are when others are added, so pointers handed out earlier remain
        // valid.
        found = _solutions.emplace(index, Utilities::LevelSolver::Solve(world->Levels().Levels().at(index))).first;
    }
    return found->second ? &*found->second : nullptr;
}

void AutoPlayer::Fail(std::string reason) {
    LogError("Autoplay stopped in round " + std::to_string(_roundsPlayed + 1) + ": " + reason + ".");
    // Moved only now, because the log line above still needed the text.
    _failure = std::move(reason);
    Engine::Application::Quit();
}

} // namespace Quillmoor::AppCore
