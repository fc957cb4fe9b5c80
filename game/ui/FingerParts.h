// The pieces of a tutorial finger that its animations move: the rect transform's object and the
// two images that fade together (the hand and its press ring). Any of them may be missing or
// destroyed; the animations then leave that piece alone.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quillmoor::UI {

struct FingerParts {
    Engine::Ref<Engine::SceneObject> finger; // has the finger's rect transform; default none
    Engine::Ref<Engine::Image> image1;       // its opacity is where fades start; default none
    Engine::Ref<Engine::Image> image2;       // default none

    /// The finger's rect transform, or null.
    Engine::RectTransform* Rect() const;
    /// The opacity of image 1; 0 without it.
    float Alpha() const;
    /// Sets the opacity of both images, their colours otherwise kept.
    void SetAlpha(float alpha) const;
    /// The uniform local scale, read from x; 1 without a finger.
    float Scale() const;
    void SetScale(float scale) const;
    glm::vec2 Position() const;
    void SetPosition(glm::vec2 anchoredPosition) const;
};

} // namespace Quillmoor::UI
