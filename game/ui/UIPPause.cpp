/*
 * Freezes the global time scale while the panel shows and sends both buttons through one closing
 * path. Showing saves the running scale, sets it to 0 and raises RoundPaused with true. RESUME and
 * MENU each call Close first, then take their own step: RoundPaused with false, or leaving through
 * MGame.
 */
#include "game/ui/UIPPause.h"

#include "engine/core/Time.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MGame.h"

namespace Quillmoor::UI {

void UIPPause::OnShowBegin() {
    // Must be read before the 0 is written: a round running at 0.5 then comes back at 0.5, not at
    // 1.
    _timeScaleBefore = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.f);
    Events::RoundPaused.Execute(true);
    if (_parts.resumeButton) {
        _parts.resumeButton->OnClick()
            .Subscribe([this] {
                Close();
                Events::RoundPaused.Execute(false);
            })
            .AddTo(ButtonsBindingsDisposables());
    }
    if (_parts.menuButton) {
        _parts.menuButton->OnClick()
            .Subscribe([this] {
                Close();
                if (auto* game = Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MGame>()) {
                    game->LeaveToMenu().Forget();
                }
            })
            .AddTo(ButtonsBindingsDisposables());
    }
}

void UIPPause::Close() {
    // One press: the panel takes no second one while it closes.
    ButtonsBindingsDisposables().Clear();
    Engine::Time::SetTimeScale(_timeScaleBefore);
    Hide(true).Forget();
}

} // namespace Quillmoor::UI
