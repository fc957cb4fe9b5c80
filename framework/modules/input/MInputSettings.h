// The authored settings of the input manager, with their defaults. Distances are in pixels of
// the 1920 x 1080 reference screen; the manager rescales them to the real screen once.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Bramblekit::Modules::Input {

struct MInputSettings {
    float tapMaxHoldTime = 1.f;                       // longest tap press, unscaled seconds
    float dJoystickMinInputDistanceFromAnchor = 10.f; // dynamic joystick dead zone
    float dJoystickMaxInputDistanceFromAnchor = 150.f;
    float anchorPointMaxDistance = 180.f;             // farthest the dynamic anchor stays from the pointer
    bool useSmoothAnchorMovement = true;              // the dynamic anchor follows gradually
    float anchorPointVelocity = 7.f;                  // dynamic anchor speed per frame
    float sJoystickMinInputDistanceFromAnchor = 10.f; // static joystick dead zone
    float sJoystickMaxInputDistanceFromAnchor = 150.f;
    bool usePresetAnchorPosition = false;          // the static joystick has a fixed anchor
    Engine::Ref<Engine::SceneObject> presetAnchor; // a UI object whose anchored position is that anchor; default none
    float horizontalSwipeSensitivity = 0.7f;       // first swipe needs (1 - value) x width
    float verticalSwipeSensitivity = 0.7f;
    float directionalSwipeSensitivity = 0.6f;
    float secondHorizontalSwipeSensitivity = 0.55f; // later swipes of the same press
    float secondVerticalSwipeSensitivity = 0.55f;   // 0: the threshold is the screen height
    float secondDirectionalSwipeSensitivity = 0.5f;
    float swipeResetDistanceYCoef = 1.f;     // weight of vertical movement in the free rest test
    float swipeResetDistanceXCoef = 0.6f;    // weight of horizontal movement in the free rest test
    float swipeResetDistance = 100.f;        // movement below which a swipe restarts
    float pointerPositionTimeAgoTime = 0.5f; // look-back time of the swipe rest tests, seconds
};

} // namespace Bramblekit::Modules::Input
