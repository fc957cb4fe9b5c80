/*
 * Ties the setting buttons to the stored values in a loop: a click writes to MData, and the
 * subscriptions made at creation redraw the icon from the new value. Those subscriptions belong to
 * the panel itself, while the click handlers are made again at the end of each show and live in
 * the showtime bag.
 */
#include "game/ui/UIPSettings.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"

#include "game/app_managers/MData.h"
#include "game/app_operations/ShowRateUsOperation.h"

namespace Quillmoor::UI {

Engine::AsyncTask<> UIPSettings::OnCreation() {
    _data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
    AppManagers::MData* data = _data.Get();
    // Without the data no icon is bound, and the sound and vibration clicks do nothing, as their
    // handlers check the same reference.
    if (!data) {
        co_return;
    }
    // For the panel's whole life: the icons show the settings also while the panel is hidden.
    if (_parts.soundButton) {
        data->SoundEnabled.Subscribe([this](bool on) { ShowSetting(_parts.soundIcon, on); }).AddTo(*this);
    }
    data->VibrationEnabled.Subscribe([this](bool on) { ShowSetting(_parts.vibrationIcon, on); }).AddTo(*this);
}

void UIPSettings::ShowSetting(const SettingsParts::Icon& icon, bool on) const {
    Engine::Image* image = icon.image.Get();
    if (!image) {
        return;
    }
    image->SetColor(on ? _parts.enabledIconColor : _parts.disabledIconColor);
    // The picture changes only when both sprites are given; otherwise the image keeps its sprite
    // and the tint alone tells the state.
    if (icon.on && icon.off) {
        image->SetSprite(on ? icon.on : icon.off);
    }
}

void UIPSettings::OnShowBegin() {
    // The flag and the part are reset together, because ToggleOpened flips the flag and takes the
    // part's state from it.
    _isOpened = false;
    if (Engine::SceneObject* part = _parts.openedPart.Get()) {
        part->SetActive(false);
    }
}

void UIPSettings::ToggleOpened() {
    _isOpened = !_isOpened;
    if (Engine::SceneObject* part = _parts.openedPart.Get()) {
        part->SetActive(_isOpened);
    }
}

bool UIPSettings::OnBack() {
    if (!_isOpened) {
        return false;
    }
    ToggleOpened();
    return true;
}

template <class Action> void UIPSettings::OnClick(const Engine::Ref<Engine::Button>& button, Action action) {
    if (const Engine::Button* target = button.Get()) {
        target->OnClick().Subscribe(std::move(action)).AddTo(ShowtimeDisposables());
    }
}

void UIPSettings::OnShowEnd() {
    OnClick(_parts.settingsButton, [this] { ToggleOpened(); });
    // The handlers hold this reference instead of the panel and look the manager up at each click.
    const Engine::Ref<AppManagers::MData> data = _data;
    OnClick(_parts.soundButton, [data] {
        if (AppManagers::MData* live = data.Get()) {
            // Only the stored value is flipped here; the icon follows through the subscription
            // from OnCreation, so it can't disagree with the data.
            live->SoundEnabled.SetValue(!live->SoundEnabled.Value());
        }
    });
    OnClick(_parts.vibrationButton, [data] {
        if (AppManagers::MData* live = data.Get()) {
            live->VibrationEnabled.SetValue(!live->VibrationEnabled.Value());
        }
    });
    OnClick(_parts.rateUsButton,
            [] { Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::ShowRateUsOperation>().Forget(); });
}

} // namespace Quillmoor::UI
