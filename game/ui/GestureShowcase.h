// The gesture hints on show (`quillmoor --gesture-showcase`): each of the five elements on a card
// of its own, looping as it would in an authored screen: the
// swipe in three directions in turn, the press and hold, the drag across a bar, the figure eight,
// and the joystick with its handle circling, driven through its public operations. Rectangles
// are in pixels of the 1080 x 1920 reference canvas from its lower-left corner.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "game/ui/FingerParts.h"

namespace Quillmoor::UI {

class GestureShowcase {
public:
    /// What the showcase animates, for tests to watch.
    struct Contents {
        FingerParts swipe;
        FingerParts hold;
        FingerParts drag;
        FingerParts eight;
        Engine::Ref<Engine::SceneObject> joystick;       // shown once the element is enabled
        Engine::Ref<Engine::SceneObject> joystickHandle; // circles the base's centre
    };

    static constexpr Engine::Rect SWIPE_CARD{60.f, 1320.f, 460.f, 520.f};
    static constexpr Engine::Rect HOLD_CARD{560.f, 1320.f, 460.f, 520.f};
    static constexpr Engine::Rect DRAG_CARD{60.f, 760.f, 960.f, 480.f};
    static constexpr Engine::Rect EIGHT_CARD{60.f, 160.f, 620.f, 520.f};
    static constexpr Engine::Rect JOYSTICK_CARD{720.f, 160.f, 300.f, 520.f};
    /// Of the figure eight, in reference pixels.
    static constexpr float EIGHT_RADIUS = 120.f;
    /// The joystick's handle goes round at this share of its range, this many radians a second.
    static constexpr float HANDLE_REACH = 0.8f;
    static constexpr float HANDLE_TURN_SPEED = 2.f;

    /// Builds the canvas into the active scene of the running runtime.
    static Contents Build();
};

} // namespace Quillmoor::UI
