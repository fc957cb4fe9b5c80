// The finger panel's template: a full-screen root whose rectangle the finger's positions are
// measured in, and the finger pinned to its lower-left corner with the press ring under the hand,
// the hand's fingertip on the finger's centre. Neither picture takes the pointer.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class TutorFingerTemplate {
public:
    static constexpr const char* NAME = "UIPTutorFinger";
    /// Reference pixels of the hand and of the press ring.
    static constexpr float HAND_SIZE = 240.f;
    static constexpr float RING_SIZE = 150.f;

    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
