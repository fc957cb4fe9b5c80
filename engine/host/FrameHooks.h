// What a frame loop adds around each step of the host's free-running loop: a window reads its
// events before the step and shows the frame after it. Either may be empty.
#pragma once

#include <functional>

namespace Engine {

struct FrameHooks {
    std::function<void()> beforeStep;
    std::function<void()> afterStep;
};

} // namespace Engine
