#include "RandomPlayer.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/AutoPlayer.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"

namespace ResumeCrashTest {

namespace {

constexpr int START_UP_FRAMES = 60 * 30;
constexpr int FADE_FRAMES = 60 * 2;
constexpr int TAP_ATTEMPTS = 3;
constexpr int MAX_FRAMES_BETWEEN_KEYS = 40;

template <class Window> Window* Find() {
    auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    return ui ? ui->ResolveUIEntity<Window>() : nullptr;
}

} // namespace

bool RandomPlayer::StartRound() {
    using Quillmoor::UI::UIWGameplay;
    using Quillmoor::UI::UIWMain;
    if (!_host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, START_UP_FRAMES)) {
        return false;
    }
    for (int attempt = 0; attempt < TAP_ATTEMPTS; ++attempt) {
        // The overlay fades out after start-up; until then the button takes no tap.
        Wait(FADE_FRAMES);
        const UIWMain* menu = Find<UIWMain>();
        const Engine::Button* play =
            menu ? Quillmoor::AppCore::AutoPlayer::FirstLiveButton(menu->GetSceneObject()) : nullptr;
        if (play != nullptr) {
            const Engine::Rect rect = play->GetSceneObject().GetRectTransform()->GetWorldRect();
            _host.Tap(rect.Min() + rect.Size() * 0.5f);
        }
        if (_host.RunUntil([] { return Find<UIWGameplay>() && Find<UIWGameplay>()->IsOpen.Value(); }, FADE_FRAMES)) {
            return true;
        }
    }
    return false;
}

void RandomPlayer::PlayAStep() {
    const int choice = Uniform(0, 19);
    if (choice == 0) {
        Press(Engine::Key::R);
    } else if (choice < 4) {
        Press(Engine::Key::Z);
    } else {
        for (int tabs = Uniform(0, 2); tabs > 0; --tabs) {
            Press(Engine::Key::Tab);
        }
        constexpr Engine::Key ARROWS[] = {Engine::Key::Left, Engine::Key::Right, Engine::Key::Up, Engine::Key::Down};
        Press(ARROWS[Uniform(0, 3)]);
    }
    Wait(Uniform(1, MAX_FRAMES_BETWEEN_KEYS));
}

void RandomPlayer::Wait(int frames) {
    for (; frames > 0; --frames) {
        _host.Step();
    }
}

void RandomPlayer::Press(Engine::Key key) {
    _host.KeyDown(key);
    _host.Step();
    _host.KeyUp(key);
    _host.Step();
}

} // namespace ResumeCrashTest
