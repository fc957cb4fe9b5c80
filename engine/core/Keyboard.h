// Keyboard state: which keys are held and which went down this frame, freshly or as a held key's
// repeat. The backend (or a test) reports key changes; the frame loop clears the per-frame flags.
#pragma once

#include <bitset>

#include "engine/core/Key.h"

namespace Engine {

class Keyboard {
public:
    static bool IsHeld(Key key) { return _held[Index(key)]; }
    /// True during the frame in which the key went down, or was pressed again by a repeat.
    static bool WasPressedThisFrame(Key key) { return _pressed[Index(key)]; }
    /// True when this frame's press of the key is a repeat of it held down, not a fresh push.
    static bool WasRepeatedThisFrame(Key key) { return _repeated[Index(key)]; }

    static void Press(Key key);
    /// Presses the held `key` again: a repeat, which readers of fresh pushes can tell apart. A
    /// fresh press of it in the same frame stays fresh.
    static void Repeat(Key key);
    static void Release(Key key) { _held[Index(key)] = false; }
    /// Takes this frame's press of `key` for one reader: readers after it see no press, so one
    /// key never does two things (Esc closing a panel and opening it again) in one frame.
    static void Consume(Key key) {
        _pressed[Index(key)] = false;
        _repeated[Index(key)] = false;
    }

private:
    friend class Runtime;
    static void EndFrame() {
        _pressed.reset();
        _repeated.reset();
    }
    static void Reset();
    static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }

    static std::bitset<static_cast<size_t>(Key::Count)> _held;
    static std::bitset<static_cast<size_t>(Key::Count)> _pressed;
    static std::bitset<static_cast<size_t>(Key::Count)> _repeated;
};

} // namespace Engine
