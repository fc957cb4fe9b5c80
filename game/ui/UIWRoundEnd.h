// The window shown at the end of every round: the win or the lose variant, the reward and the
// level just played, and for a win the stars its rolls earned, filled up to the count and outlined
// beyond it. It takes one button press, which credits the reward after a win and goes
// back to the main menu; once hidden after a win on the current progress it steps the displayed
// level up (a replay shows the replayed level and steps nothing). The keyboard's focus starts on
// the variant's main button (CONTINUE, or RESTART after a loss), which Esc presses too: every way
// out of the window leads back to the menu.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticlePlayer.h"

#include "framework/core/ui/UIWindow.h"

#include "game/app_managers/RoundOutcome.h"

namespace Quillmoor::AppManagers {
class MData;
}

namespace Quillmoor::UI {

class UIWRoundEnd final : public Bramblekit::Core::UI::UIWindow {
public:
    /// The objects and controls the template wires.
    struct Parts {
        Engine::Ref<Engine::SceneObject> winVariant;
        Engine::Ref<Engine::SceneObject> withAdsWinPart;
        Engine::Ref<Engine::SceneObject> withoutAdsWinPart;
        Engine::Ref<Engine::SceneObject> loseVariant;
        Engine::Ref<Engine::Button> continueButton;
        Engine::Ref<Engine::Button> restartButton;
        Engine::Ref<Engine::Button> getX3Button;
        Engine::Ref<Engine::Button> noThanksButton;
        Engine::Ref<Engine::Label> rewardText;
        Engine::Ref<Engine::Label> levelText1;
        Engine::Ref<Engine::Label> levelText2;
        bool activateParticlesOnWin = true;
        Engine::Ref<Engine::UiParticlePlayer> winParticles;
        /// One filled and one outlined star per star a win can earn, left to right.
        std::vector<Engine::Ref<Engine::SceneObject>> earnedStars;
        std::vector<Engine::Ref<Engine::SceneObject>> missedStars;
    };

    /// How many confetti pieces a win throws.
    static constexpr int WIN_PARTICLES = 120;

    explicit UIWRoundEnd(Parts parts) : _parts(std::move(parts)) {}

    /// The result of the round about to be shown.
    void SetData(AppManagers::RoundOutcome outcome) { _outcome = std::move(outcome); }

    Engine::Button* DefaultFocus() const override;
    bool OnBack() override {
        PressFromKeys(DefaultFocus());
        return true;
    }

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;
    void OnHideEnd() override;

private:
    void BindButtons();
    void ShowStars();
    void OnButtonPressed();

    Parts _parts;
    Engine::Ref<AppManagers::MData> _data;
    AppManagers::RoundOutcome _outcome;
};

} // namespace Quillmoor::UI
