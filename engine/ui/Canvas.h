// The root of a drawn UI subtree. While the canvas is enabled its subtree is drawn and
// hit-tested; while disabled, neither. Root canvases are drawn above the 3D world in order of
// their sort order (higher on top, equal ones in scene order); a nested canvas is drawn in place
// in its parent canvas's tree order.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class CanvasScaler;

class Canvas : public Component {
public:
    /// Draw order among root canvases; default 0.
    int GetSortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// True when no canvas sits above this one.
    bool IsRootCanvas() const { return GetRootCanvas() == this; }
    /// The top-most canvas of the ancestors (this one when it is a root).
    Canvas* GetRootCanvas() const;
    /// Reference units to screen pixels: the root canvas's scaler factor, 1 without a scaler.
    float GetScaleFactor() const;

private:
    int _sortOrder = 0;
};

} // namespace Engine
