// The quit question Esc asks over the main menu: "QUIT GAME?" with YES and NO. YES ends the
// application as closing its window does; NO (and Esc again) closes the panel and stays. The
// keyboard's focus starts on NO, so a second Esc or a stray Enter never quits by accident.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include "framework/core/ui/UIPopUpPanel.h"

namespace Quillmoor::UI {

class UIPQuit final : public Bramblekit::Core::UI::UIPopUpPanel {
public:
    struct Parts {
        Engine::Ref<Engine::Button> yesButton;
        Engine::Ref<Engine::Button> noButton;
    };

    explicit UIPQuit(Parts parts) : _parts(std::move(parts)) {}

    Engine::Button* DefaultFocus() const override { return _parts.noButton.Get(); }
    bool OnBack() override {
        PressFromKeys(_parts.noButton.Get());
        return true;
    }

protected:
    void OnShowBegin() override;

private:
    Parts _parts;
};

} // namespace Quillmoor::UI
