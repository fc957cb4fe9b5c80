// Turns the frame's UI elements into draw commands for the backend, in draw order: images as
// rounded, filled or textured shapes (blur and transition materials as their effects), labels,
// and the live particles of UI particle players. Fully transparent elements are left out (a blur
// still shows the frame behind). The
// list keeps its capacity between frames, so a steady UI allocates nothing.
#pragma once

#include <vector>

#include "engine/ui/UiDrawCommand.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

class Image;

class UiDrawList {
public:
    void Build(const UiFrame& frame);
    const std::vector<UiDrawCommand>& Commands() const { return _commands; }

private:
    void AddImage(const Image& image, const UiElement& element);
    void AddGraphic(const UiElement& element);

    std::vector<UiDrawCommand> _commands;
};

} // namespace Engine
