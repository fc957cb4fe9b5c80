// The buttons of a game controller, named by where they sit on the usual layout (A is the bottom
// face button) and numbered as the standard gamepad layout of browsers numbers them.
#pragma once

namespace Engine {

enum class ControllerButton {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LeftShoulder = 4,
    RightShoulder = 5,
    LeftTrigger = 6,
    RightTrigger = 7,
    Back = 8,
    Start = 9,
    LeftStick = 10,
    RightStick = 11,
    DpadUp = 12,
    DpadDown = 13,
    DpadLeft = 14,
    DpadRight = 15,
    Guide = 16,
    Count
};

} // namespace Engine
