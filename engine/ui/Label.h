// A UI text label: a graphic whose text may carry rich-text tags (<b>, <color=#rrggbb>) that the
// backend's label renderer interprets; text without a colour tag takes the graphic's colour
// (white by default). Labels are not raycast targets unless asked: text over a button or the
// world should not take the tap. Headless builds only keep the text.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Label : public Graphic {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Font size in reference pixels; default 36.
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    /// A soft dark drop shadow under the text, for text over the world; default on.
    bool HasShadow() const { return _shadow; }
    void SetShadow(bool shadow) { _shadow = shadow; }

private:
    std::string _text;
    float _fontSize = 36.f;
    bool _shadow = true;
};

} // namespace Engine
