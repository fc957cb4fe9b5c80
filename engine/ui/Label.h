// A UI text label. The text may carry rich-text tags (<b>, <color=#rrggbb>) that the backend's
// label renderer interprets; headless builds only keep the text.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class Label : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Font size in reference pixels; default 36.
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

private:
    std::string _text;
    float _fontSize = 36.f;
};

} // namespace Engine
