// The main scene's input manager: its own canvas with a full-screen input image that is a
// pass-through graphic, so the manager watches every press while the board, the flick catcher
// and the buttons below still take them.
#pragma once

#include "framework/modules/input/MInput.h"

namespace Quillmoor::AppCore {

class InputScene {
public:
    static constexpr const char* MANAGER = "MInput";
    static constexpr const char* INPUT_IMAGE = "InputImage";

    static Bramblekit::Modules::Input::MInput* Build();
};

} // namespace Quillmoor::AppCore
