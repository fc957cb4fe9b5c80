/*
 * Copies the blur material once at creation, restores its strength as each showing begins, and
 * binds the buttons only when the showing's opening has ended. _blurMaterial is what the steps
 * share: it is set only if OnCreation could make the copy, and without it OnShowBegin and
 * LaunchRound skip the blur. The panels opened from here are resolved at each use and left alone
 * if missing or already open.
 */
#include "game/ui/UIWMain.h"

#include "engine/animation/Tween.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"

#include "framework/core/extensions/IObservableExtension.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/app_managers/MGame.h"
#include "game/configs/LevelInMenu.h"
#include "game/ui/UIPLevelSelect.h"
#include "game/ui/UIPQuit.h"

namespace Quillmoor::UI {

Engine::AsyncTask<> UIWMain::OnCreation() {
    _game = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MGame>();
    Engine::SceneObject* blur = _blurObject.Get();
    if (!blur) {
        co_return;
    }
    Engine::Image* image = blur->GetComponent<Engine::Image>();
    if (_useBlur && image && image->GetMaterial()) {
        // A copy of its own: clearing the blur must not touch other users of the material.
        _blurMaterial = std::make_shared<Engine::Material>(*image->GetMaterial());
        image->SetMaterial(_blurMaterial);
        // Read before anything changes the copy, so OnShowBegin can put this strength back after
        // LaunchRound has faded it to 0.
        _bluredValue = _blurMaterial->GetFloat(Size);
    } else {
        // Also reached when the blur is wanted but the object has no image or the image no
        // material.
        blur->SetActive(false);
    }
}

void UIWMain::OnShowBegin() {
    if (!_blurMaterial) {
        return;
    }
    // Full blur again after a launch cleared it; only over a level standing behind the menu.
    _blurMaterial->SetFloat(Size, _bluredValue);
    if (Engine::SceneObject* blur = _blurObject.Get()) {
        blur->SetActive(Configs::LevelInMenu::Enabled);
    }
}

void UIWMain::OnShowEnd() {
    if (const Engine::Button* play = _playButton.Get()) {
        Bramblekit::Core::Extensions::IObservableExtension::OnFirstClickAsObservable(*play)
            .Subscribe([this] { LaunchRound().Forget(); })
            .AddTo(ShowtimeDisposables());
    }
    if (const Engine::Button* levels = _levelsButton.Get()) {
        levels->OnClick().Subscribe([this] { OpenLevels(); }).AddTo(ShowtimeDisposables());
    }
}

bool UIWMain::OnBack() {
    if (!Engine::Application::QuitAvailable()) {
        return false;
    }
    auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    UIPQuit* panel = ui ? ui->ResolveUIEntity<UIPQuit>() : nullptr;
    if (panel && !panel->IsOpen.Value()) {
        panel->Show(true).Forget();
    }
    // True even if the panel is missing or already open; false is returned only where quitting is
    // not available.
    return true;
}

void UIWMain::OpenLevels() {
    auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    UIPLevelSelect* panel = ui ? ui->ResolveUIEntity<UIPLevelSelect>() : nullptr;
    if (panel && !panel->IsOpen.Value()) {
        panel->Show(true).Forget();
    }
}

Engine::AsyncTask<> UIWMain::LaunchRound() {
    // Comes before the first await, so neither play nor levels reacts while the blur fades.
    ShowtimeDisposables().Clear();
    if (Configs::LevelInMenu::Enabled && _blurMaterial) {
        // The tween's callback holds its own share of the material, so it does not need the window
        // to keep it alive.
        const std::shared_ptr<Engine::Material> material = _blurMaterial;
        Engine::Tween::Float(
            Engine::Ref<Engine::Object>(this), [material](float size) { material->SetFloat(Size, size); },
            material->GetFloat(Size), 0.f, BLUR_FADE_DURATION)
            .Forget();
        // The tween itself is not awaited; this delay of the same length is what holds the launch
        // back until the blur has cleared.
        co_await Engine::Delay(BLUR_FADE_DURATION);
    }
    if (AppManagers::MGame* game = _game.Get()) {
        co_await game->LaunchRound();
    }
}

} // namespace Quillmoor::UI
