// The round's pause panel: Esc opens it over the gameplay window, with the game's time stopped
// while it is open. RESUME closes it and plays on; MENU leaves the round for the main menu, whose
// win and lose no longer end a round. The keyboard's focus starts on RESUME, and Esc resumes too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include "framework/core/ui/UIPopUpPanel.h"

namespace Quillmoor::UI {

class UIPPause final : public Bramblekit::Core::UI::UIPopUpPanel {
public:
    struct Parts {
        Engine::Ref<Engine::Button> resumeButton;
        Engine::Ref<Engine::Button> menuButton;
    };

    explicit UIPPause(Parts parts) : _parts(std::move(parts)) {}

    Engine::Button* DefaultFocus() const override { return _parts.resumeButton.Get(); }
    bool OnBack() override {
        PressFromKeys(_parts.resumeButton.Get());
        return true;
    }

protected:
    void OnShowBegin() override;

private:
    /// Starts the time again and closes the panel.
    void Close();

    Parts _parts;
    float _timeScaleBefore = 1.f;
};

} // namespace Quillmoor::UI
