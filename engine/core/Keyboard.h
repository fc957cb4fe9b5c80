// Keyboard state: which keys are held and which went down this frame. The backend (or a test)
// reports key changes; the frame loop clears the per-frame flags.
#pragma once

#include <bitset>

#include "engine/core/Key.h"

namespace Engine {

class Keyboard {
public:
    static bool IsHeld(Key key) { return _held[Index(key)]; }
    /// True during the frame in which the key went down.
    static bool WasPressedThisFrame(Key key) { return _pressed[Index(key)]; }

    static void Press(Key key);
    static void Release(Key key) { _held[Index(key)] = false; }
    /// Takes this frame's press of `key` for one reader: readers after it see no press, so one
    /// key never does two things (Esc closing a panel and opening it again) in one frame.
    static void Consume(Key key) { _pressed[Index(key)] = false; }

private:
    friend class Runtime;
    static void EndFrame() { _pressed.reset(); }
    static void Reset();
    static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }

    static std::bitset<static_cast<size_t>(Key::Count)> _held;
    static std::bitset<static_cast<size_t>(Key::Count)> _pressed;
};

} // namespace Engine
