// The round's windows for the round flow: the gameplay window and the round-end window, both
// shown with the "CrossFade" transition.
#pragma once

#include "game/app_managers/IRoundScreens.h"

namespace Quillmoor::UI {

class RoundScreens final : public AppManagers::IRoundScreens {
public:
    static constexpr const char* CROSS_FADE = "CrossFade";

    Engine::AsyncTask<> ShowGameplay() override;
    Engine::AsyncTask<> ShowRoundEnd(AppManagers::RoundOutcome outcome, float timeOut) override;
};

} // namespace Quillmoor::UI
