// The settings panel's template: the gear button at the left of the top bar and, under it, the
// part it opens: three wide light buttons with an icon and a word each (sound, vibration, rate
// us). The setting icons are dark when on and grey with their "off" picture when off.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class SettingsPanelTemplate {
public:
    static constexpr const char* NAME = "UIPSettings";
    static constexpr float ROW_WIDTH = 480.f;
    static constexpr float ROW_GAP = 24.f;
    /// Builds the panel; without `withSoundButton` the part holds vibration and rate us only.
    static Engine::Template Make(bool withSoundButton = true, const char* name = NAME);
};

} // namespace Quillmoor::UI::Templates
