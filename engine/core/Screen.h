// The screen in pixels and its safe area (the part not covered by notches or rounded corners).
// The backend or a test sets them; the default is a phone-like 540 x 960.
#pragma once

#include "engine/core/Rect.h"

namespace Engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Rect SafeArea() { return _safeArea; }

    /// Sets the size; the safe area becomes the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect safeArea) { _safeArea = safeArea; }

    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

private:
    friend class Runtime;
    static void Reset() { SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT); }

    static int _width;
    static int _height;
    static Rect _safeArea;
};

} // namespace Engine
