/*
 * Holds the screen size and safe area as process-wide statics; SetSize overwrites the safe area,
 * so a custom one must be set after it.
 */
#include "engine/core/Screen.h"

namespace Engine {

int Screen::_width = Screen::DEFAULT_WIDTH;
int Screen::_height = Screen::DEFAULT_HEIGHT;
Rect Screen::_safeArea{0.f, 0.f, float(Screen::DEFAULT_WIDTH), float(Screen::DEFAULT_HEIGHT)};

void Screen::SetSize(int width, int height) {
    _width = width;
    _height = height;
    _safeArea = Rect{0.f, 0.f, float(width), float(height)};
}

} // namespace Engine
