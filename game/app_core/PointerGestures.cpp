/*
 * Queues gestures on the current event system one pointer event per frame, and asks the same event
 * system what lies topmost at a point. A caller can so test a point before starting a gesture
 * there.
 */
#include "game/app_core/PointerGestures.h"

#include "engine/async/DelayFrame.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"

namespace Quillmoor::AppCore {

// Input queued now is dispatched at the start of the next frame; resuming in that frame's update
// means it has been seen.
Engine::AsyncTask<> PointerGestures::Tap(glm::vec2 screenPoint, int pointerId) {
    Engine::EventSystem::Current().PointerDown(pointerId, screenPoint);
    co_await Engine::NextFrame();
    Engine::EventSystem::Current().PointerUp(pointerId, screenPoint);
    co_await Engine::NextFrame();
}

Engine::AsyncTask<> PointerGestures::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    Engine::EventSystem::Current().PointerDown(pointerId, from);
    co_await Engine::NextFrame();
    // Counting from 1 skips the start point, which the press already covers, and ends exactly on
    // `to`: 4 steps give the fractions 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= steps; ++i) {
        Engine::EventSystem::Current().PointerMove(pointerId, from + (to - from) * (float(i) / float(steps)));
        co_await Engine::NextFrame();
    }
    Engine::EventSystem::Current().PointerUp(pointerId, to);
    co_await Engine::NextFrame();
}

bool PointerGestures::Reaches(glm::vec2 screenPoint, const Engine::SceneObject& target) {
    const Engine::RaycastResult hit = Engine::EventSystem::Current().RaycastTopMost(screenPoint);
    // Climbs from the hit object through its parents, so a hit on a child counts for `target`; a
    // null hit skips the loop.
    for (const Engine::SceneObject* object = hit.object.Get(); object; object = object->GetParent()) {
        if (object == &target) {
            return true;
        }
    }
    return false;
}

} // namespace Quillmoor::AppCore
