/*
 * Plays the game through simulated taps and keys, choosing them with a seeded generator.
 * StartRound waits for start-up and taps the menu until the gameplay window opens. PlayAStep then
 * makes one move per call: it taps its way out of an open round-end window or menu, or else
 * presses a key or plays a hinted move. Waiting is done by stepping the host, so it is measured in
 * frames, and the _walking flag, fed by the game's events, holds hinted moves back during a walk.
 */
#include "RandomPlayer.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/AutoPlayer.h"
#include "game/app_core/SolutionPlayback.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"
#include "game/utilities/LevelHint.h"

namespace ResumeCrashTest {

namespace {

using Quillmoor::UI::UIWGameplay;
using Quillmoor::UI::UIWMain;
using Quillmoor::UI::UIWRoundEnd;

constexpr int START_UP_FRAMES = 60 * 30;
constexpr int FADE_FRAMES = 60 * 2;
/// A window's show has ended (and its buttons are bound) this long after it opened.
constexpr int SETTLE_FRAMES = 60;
constexpr int TAP_ATTEMPTS = 3;
constexpr int MAX_FRAMES_BETWEEN_KEYS = 40;

template <class Window> Window* Find() {
    auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    return ui ? ui->ResolveUIEntity<Window>() : nullptr;
}

} // namespace

RandomPlayer::RandomPlayer(Engine::Host& host, uint32_t seed) : _host(host), _random(seed) {
    // Both handlers capture this, so the object has to stay at its address while the subscriptions
    // live.
    _walks = Quillmoor::Events::PlayerMoved.Subscribe([this](const bool& walking) { _walking = walking; });
    // A won round's last walk is never followed by an arrival; the next round starts standing.
    _rounds = Quillmoor::Events::RoundStarted.Subscribe([this] { _walking = false; });
}

bool RandomPlayer::StartRound() {
    if (!_host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, START_UP_FRAMES)) {
        return false;
    }
    // Each attempt waits 120 frames, taps, then watches up to 120 more for the gameplay window;
    // three attempts spend about 720 frames before giving up.
    for (int attempt = 0; attempt < TAP_ATTEMPTS; ++attempt) {
        // The overlay fades out after start-up; until then the button takes no tap.
        Wait(FADE_FRAMES);
        TapIfOpen(Find<UIWMain>());
        if (_host.RunUntil([] { return Find<UIWGameplay>() && Find<UIWGameplay>()->IsOpen.Value(); }, FADE_FRAMES)) {
            return true;
        }
    }
    return false;
}

bool RandomPlayer::TapIfOpen(const Bramblekit::Core::UI::UIEntity* entity) {
    if (entity == nullptr || !entity->IsOpen.Value()) {
        return false;
    }
    if (const Engine::Button* button = Quillmoor::AppCore::AutoPlayer::FirstLiveButton(entity->GetSceneObject())) {
        const Engine::Rect rect = button->GetSceneObject().GetRectTransform()->GetWorldRect();
        _host.Tap(rect.Min() + rect.Size() * 0.5f);
    }
    // True means the window was open, even if it had no live button and nothing was tapped.
    return true;
}

void RandomPlayer::PlayAStep() {
    // Between rounds: past the round-end window to the menu, and from the menu into the next round.
    for (const Bramblekit::Core::UI::UIEntity* screen :
         {static_cast<Bramblekit::Core::UI::UIEntity*>(Find<UIWRoundEnd>()),
          static_cast<Bramblekit::Core::UI::UIEntity*>(Find<UIWMain>())}) {
        if (screen != nullptr && screen->IsOpen.Value()) {
            Wait(SETTLE_FRAMES);
            TapIfOpen(screen);
            Wait(SETTLE_FRAMES);
            return;
        }
    }
    // From 0 to 39: 0 presses R, 1 to 3 press Z, 4 to 11 press up to two Tabs and then an arrow,
    // and 12 upwards plays a hinted move.
    const int choice = Uniform(0, 39);
    if (choice == 0) {
        Press(Engine::Key::R);
    } else if (choice < 4) {
        Press(Engine::Key::Z);
    } else if (choice < 12) {
        for (int tabs = Uniform(0, 2); tabs > 0; --tabs) {
            Press(Engine::Key::Tab);
        }
        constexpr Engine::Key ARROWS[] = {Engine::Key::Left, Engine::Key::Right, Engine::Key::Up, Engine::Key::Down};
        Press(ARROWS[Uniform(0, 3)]);
    } else {
        RollTowardAWin();
    }
    Wait(Uniform(1, MAX_FRAMES_BETWEEN_KEYS));
}

void RandomPlayer::RollTowardAWin() {
    auto* world = Bramblekit::Core::ManagersCore::Managers::Resolve<Quillmoor::AppManagers::MWorld>();
    const Quillmoor::DataContainers::LevelData* level = world ? world->CurrentLevel.Value().Get() : nullptr;
    if (level == nullptr || _walking) {
        return; // a drag during a walk rolls nothing
    }
    const Quillmoor::Utilities::HintResult hint = Quillmoor::Utilities::LevelHint::Find(*level);
    if (!hint.next) {
        return; // won already, or nothing wins from here: the keys go on
    }
    using Quillmoor::AppCore::SolutionPlayback;
    // Just the hint's next move is played, so the frame limit is the one for a single move.
    // Running out of frames is not reported; the caller simply goes on to its next wait.
    Engine::AsyncTask<bool> playback = SolutionPlayback::Play(world, {*hint.next});
    _host.RunUntil([&playback] { return playback.IsCompleted(); }, static_cast<int>(SolutionPlayback::MaxFrames(1)));
}

void RandomPlayer::Wait(int frames) {
    for (; frames > 0; --frames) {
        _host.Step();
    }
}

void RandomPlayer::Press(Engine::Key key) {
    _host.KeyDown(key);
    // The step between down and up lets a frame run with the key held, and the one after the
    // release keeps two presses of the same key apart: two Tabs take four steps.
    _host.Step();
    _host.KeyUp(key);
    _host.Step();
}

} // namespace ResumeCrashTest
