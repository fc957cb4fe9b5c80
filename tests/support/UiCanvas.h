// A screen-space canvas for UI tests: a root object covering the screen with a Canvas and a
// GraphicRaycaster, and UI objects placed on it in screen pixels (origin bottom-left).
#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace Testing {

class UiCanvas {
public:
    explicit UiCanvas(const std::string& name = "Canvas", int sortOrder = 0);

    Engine::SceneObject& Root() const { return *_root; }
    Engine::Canvas& Canvas() const { return *_canvas; }
    Engine::GraphicRaycaster& Raycaster() const { return *_raycaster; }

    /// A UI object covering `rect` in its parent's space (the canvas when no parent is given).
    Engine::SceneObject* Add(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent = nullptr) const;
    /// As Add, with an Image on it.
    Engine::Image* AddImage(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent = nullptr) const;

private:
    Engine::SceneObject* _root;
    Engine::Canvas* _canvas;
    Engine::GraphicRaycaster* _raycaster;
};

} // namespace Testing
