// What the settings panel's template wires into it: the settings button and the part it opens,
// the three buttons in that part, the two setting icons with the tints (and, optionally, the
// on and off pictures) that show each setting.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmoor::UI {

struct SettingsParts {
    /// A setting's icon: tinted by the setting, and showing the picture of its state when both
    /// pictures are given (so the state does not rest on colour alone).
    struct Icon {
        Engine::Ref<Engine::Image> image;
        std::shared_ptr<Engine::Sprite> on;  // default none: the picture stays
        std::shared_ptr<Engine::Sprite> off; // default none
    };

    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::SceneObject> openedPart;
    Engine::Ref<Engine::Button> soundButton; // may be empty: a panel without sound
    Icon soundIcon;
    Engine::Ref<Engine::Button> vibrationButton;
    Icon vibrationIcon;
    Engine::Ref<Engine::Button> rateUsButton;
    Engine::Color enabledIconColor = Engine::Color::White();
    Engine::Color disabledIconColor = Engine::Color::White();
};

} // namespace Quillmoor::UI
