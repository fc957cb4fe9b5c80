// The window shown while a round is played. Its one control is the reset button, which rolls the
// round back; a burst of taps counts once per half second.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include "framework/core/ui/UIWindow.h"

namespace Quillmoor::UI {

class UIWGameplay final : public Bramblekit::Core::UI::UIWindow {
public:
    /// Clicks of the reset button closer together than this count once.
    static constexpr float RESET_THROTTLE_SECONDS = 0.5f;

    explicit UIWGameplay(Engine::Ref<Engine::Button> resetButton) : _resetButton(resetButton) {}

protected:
    void OnShowBegin() override;

private:
    Engine::Ref<Engine::Button> _resetButton;
};

} // namespace Quillmoor::UI
