/*
 * Binds the two answers anew at each showing; either one drops both bindings before it acts.
 */
#include "game/ui/UIPQuit.h"

#include "engine/core/Application.h"

namespace Quillmoor::UI {

void UIPQuit::OnShowBegin() {
    if (_parts.yesButton) {
        _parts.yesButton->OnClick()
            .Subscribe([this] {
                // Dropped first, so a second press while the application is still ending can't ask
                // to quit again.
                ButtonsBindingsDisposables().Clear();
                Engine::Application::Quit();
            })
            .AddTo(ButtonsBindingsDisposables());
    }
    if (_parts.noButton) {
        _parts.noButton->OnClick()
            .Subscribe([this] {
                // One press: the panel takes no second one while it closes.
                ButtonsBindingsDisposables().Clear();
                Hide(true).Forget();
            })
            .AddTo(ButtonsBindingsDisposables());
    }
}

} // namespace Quillmoor::UI
