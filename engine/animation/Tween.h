// Frame-driven tweens of a float: each frame the value moves linearly from its start toward its
// end over a duration. A tween stops on its own when the object it animates is destroyed.
#pragma once

#include <functional>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeScaleType.h"

namespace Engine {

class CanvasGroup;

class Tween {
public:
    /// Calls `apply` with values from `from` to `to` once per frame for `duration` seconds, the
    /// last call with exactly `to`. Ends early, without further calls, if `target` dies.
    static AsyncTask<> Float(Ref<Object> target, std::function<void(float)> apply, float from, float to, float duration,
                             TimeScaleType timeScale = TimeScaleType::NORMAL);
    /// Fades a canvas group's alpha to `to`.
    static AsyncTask<> Alpha(CanvasGroup& group, float to, float duration);
};

} // namespace Engine
