/*
 * Records key changes in three static bit sets, one bit per key, shared by the whole program.
 */
#include "engine/core/Keyboard.h"

namespace Engine {

std::bitset<static_cast<size_t>(Key::Count)> Keyboard::_held;
std::bitset<static_cast<size_t>(Key::Count)> Keyboard::_pressed;
std::bitset<static_cast<size_t>(Key::Count)> Keyboard::_repeated;

void Keyboard::Press(Key key) {
    // Another Press without a Release in between is no new push, so the per-frame flags stay as
    // they are.
    if (!_held[Index(key)]) {
        _pressed[Index(key)] = true;
        _repeated[Index(key)] = false;
    }
    _held[Index(key)] = true;
}

void Keyboard::Repeat(Key key) {
    if (!_pressed[Index(key)]) {
        _pressed[Index(key)] = true;
        _repeated[Index(key)] = true;
    }
    _held[Index(key)] = true;
}

void Keyboard::Reset() {
    _held.reset();
    _pressed.reset();
    _repeated.reset();
}

} // namespace Engine
