/*
 * Chooses between a scaled delay and a single Update yield, so zero and negative lengths suspend
 * the caller too.
 */
#include "game/ui/UIWait.h"

#include "engine/async/Delay.h"
#include "engine/async/Yield.h"

namespace Quillmoor::UI {

Engine::AsyncTask<> UIWait::Scaled(float seconds) {
    if (seconds > 0.f) {
        co_await Engine::Delay(seconds, Engine::TimeScaleType::NORMAL);
    } else {
        co_await Engine::Yield(Engine::FrameTiming::Update);
    }
}

} // namespace Quillmoor::UI
