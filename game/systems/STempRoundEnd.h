// A testers' shortcut: Space wins the round being played and Return loses it. Return is left
// alone while a UI control holds the keyboard focus, so it never does two things at once.
// The main scene adds this system only to development runs.
#pragma once

#include "framework/core/ecs/BaseSystem.h"

namespace Quillmoor::Systems {

class STempRoundEnd final : public Bramblekit::Core::ECS::BaseSystem {
protected:
    void OnSystemUpdate() override;

private:
    /// A control that could be pressed now is selected in the event system.
    static bool ControlHasFocus();
};

} // namespace Quillmoor::Systems
