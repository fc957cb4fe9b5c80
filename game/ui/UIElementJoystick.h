// An on-screen joystick drawn where its caller says: a base placed by its anchored position and
// a handle offset from the base's centre by a normalised vector times half the handle zone's
// height. Hidden when enabled until shown.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::UI {

class UIElementJoystick final : public Bramblekit::Utilities::MBWithLog {
public:
    /// The pieces, wired by the screen that carries the joystick; any may be missing.
    struct Parts {
        Engine::Ref<Engine::SceneObject> joystickObject; // shown and hidden; default none
        Engine::Ref<Engine::SceneObject> wholeJoystick;  // the base, placed by its anchored position; default none
        Engine::Ref<Engine::SceneObject> joystickHandle; // centred on the base; default none
        Engine::Ref<Engine::SceneObject> handleZone;     // its height sets the handle's range; default none
    };

    explicit UIElementJoystick(Parts parts) : _parts(std::move(parts)) {}

    void ShowJoystick(glm::vec2 position);
    void HideJoystick();
    void SetPosition(glm::vec2 position);
    /// Offsets the handle by `normalizedOffset` times half the zone's height.
    void SetHandle(glm::vec2 normalizedOffset);

protected:
    void OnEnable() override { HideJoystick(); }

private:
    Parts _parts;
};

} // namespace Quillmoor::UI
