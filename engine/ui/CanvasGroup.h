// Alpha and interactivity for a UI subtree: every graphic below is drawn with the product of the
// alphas of its canvas groups, and pointer hits are ignored where a group blocks raycasts.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    /// Opacity of the subtree, 0..1; default 1.
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0.f ? 0.f : (alpha > 1.f ? 1.f : alpha); }
    /// Whether graphics below take pointer hits; default true.
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// Whether controls below react to input; default true.
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    float _alpha = 1.f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

} // namespace Engine
