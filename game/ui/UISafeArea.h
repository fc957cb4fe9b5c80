// Fits its own rect transform's anchors to the screen's safe area (the part not covered by
// notches or rounded corners) once, when created; later changes are not followed. Without a
// rect transform it logs an error and destroys its object.
#pragma once

#include "engine/core/Rect.h"

#include "framework/utilities/MBWithLog.h"

namespace Engine {
class RectTransform;
}

namespace Quillmoor::UI {

class UISafeArea : public Bramblekit::Utilities::MBWithLog {
protected:
    void OnCreate() override;

private:
    Engine::RectTransform* _panel = nullptr;
    Engine::Rect _safeAreaRect;
};

} // namespace Quillmoor::UI
