#include "engine/core/Keyboard.h"

namespace Engine {

std::bitset<static_cast<size_t>(Key::Count)> Keyboard::_held;
std::bitset<static_cast<size_t>(Key::Count)> Keyboard::_pressed;

void Keyboard::Press(Key key) {
    if (!_held[Index(key)]) {
        _pressed[Index(key)] = true;
    }
    _held[Index(key)] = true;
}

void Keyboard::Reset() {
    _held.reset();
    _pressed.reset();
}

} // namespace Engine
