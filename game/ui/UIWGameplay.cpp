#include "game/ui/UIWGameplay.h"

#include "framework/core/extensions/IObservableExtension.h"

#include "game/Events.h"

namespace Quillmoor::UI {

void UIWGameplay::OnShowBegin() {
    if (!_resetButton) {
        return;
    }
    Bramblekit::Core::Extensions::IObservableExtension::OnThrottledClickAsObservable(*_resetButton,
                                                                                     RESET_THROTTLE_SECONDS)
        .Subscribe([] { Events::LevelReset.Execute(); })
        .AddTo(ButtonsBindingsDisposables());
}

} // namespace Quillmoor::UI
