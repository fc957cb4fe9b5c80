// The finger panel's template: a full-screen root whose rectangle the finger's positions are
// measured in, and the finger pinned to its lower-left corner with the press ring under the hand,
// the hand's fingertip on the finger's centre. Neither picture takes the pointer.
#pragma once

#include "engine/core/Template.h"

#include "game/ui/FingerParts.h"
#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI::Templates {

class TutorFingerTemplate {
public:
    static constexpr const char* NAME = "UIPTutorFinger";
    /// Reference pixels of the hand and of the press ring.
    static constexpr float HAND_SIZE = 240.f;
    static constexpr float RING_SIZE = 150.f;

    static Engine::Template Make();
    /// A finger ("FingerRT") in `parent`, pinned to its lower-left corner: the press ring and
    /// the hand over it, the fingertip on the finger's centre. Gesture hints use the same one.
    static FingerParts BuildFinger(const UINode& parent);
};

} // namespace Quillmoor::UI::Templates
