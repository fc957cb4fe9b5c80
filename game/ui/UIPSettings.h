// The settings panel: a settings button opens and closes a part with three buttons that switch
// sound and vibration on and off in the player's data and open the store page to rate the game.
// The setting icons follow the stored settings for the panel's whole life; every showing starts
// closed.
#pragma once

#include "engine/core/Ref.h"

#include "framework/core/ui/UIWindowDependentPanel.h"

#include "game/ui/SettingsParts.h"

namespace Quillmoor::AppManagers {
class MData;
}

namespace Quillmoor::UI {

class UIPSettings final : public Bramblekit::Core::UI::UIWindowDependentPanel {
public:
    explicit UIPSettings(SettingsParts parts) : _parts(std::move(parts)) {}

    bool IsOpened() const { return _isOpened; }
    /// Closes the open part; with it closed, going back is left to the window.
    bool OnBack() override;

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;

private:
    /// Tints `icon` (and shows its picture) for a setting that is `on`.
    void ShowSetting(const SettingsParts::Icon& icon, bool on) const;
    void ToggleOpened();
    /// Subscribes `action` to the clicks of `button`, if there is one, for this showing.
    template <class Action> void OnClick(const Engine::Ref<Engine::Button>& button, Action action);

    SettingsParts _parts;
    Engine::Ref<AppManagers::MData> _data;
    bool _isOpened = false;
};

} // namespace Quillmoor::UI
