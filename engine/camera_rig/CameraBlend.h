// How the brain moves from one live virtual camera to the next: a cut, or a blend of a given
// length along a curve.
#pragma once

#include <algorithm>

namespace Engine {

enum class CameraBlendStyle {
    Cut,       // switch at once
    EaseInOut, // slow start and end (smoothstep)
    Linear,
};

struct CameraBlend {
    /// The blend weight (0 = old camera, 1 = new) after `elapsed` seconds.
    float Weight(float elapsed) const {
        if (style == CameraBlendStyle::Cut || duration <= 0.f) {
            return 1.f;
        }
        const float t = std::clamp(elapsed / duration, 0.f, 1.f);
        return style == CameraBlendStyle::Linear ? t : t * t * (3.f - 2.f * t);
    }
    bool IsCut() const { return style == CameraBlendStyle::Cut || duration <= 0.f; }

    CameraBlendStyle style = CameraBlendStyle::EaseInOut; // default EaseInOut
    float duration = 0.5f;                                // seconds; default 0.5
};

} // namespace Engine
