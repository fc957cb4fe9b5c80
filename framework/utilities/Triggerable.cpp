/*
 * Stores handlers as entries on the object's EventTrigger, which Trigger() finds or adds on first
 * use and then caches. Removal goes by event type, not by handler, so replacing one handler drops
 * all the entries of that type.
 */
#include "framework/utilities/Triggerable.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace Bramblekit::Utilities {

void Triggerable::SetTrigger(Engine::PointerEventType eventType, Callback callback) {
    if (callback) {
        Trigger().AddEntry(eventType, std::move(callback));
    }
}

void Triggerable::SetTrigger(Engine::PointerEventType eventType, PointerSignal* signal) {
    if (signal != nullptr) {
        Trigger().AddEntry(eventType, [signal](Engine::PointerEventData& eventData) { signal->Execute(eventData); });
    }
}

void Triggerable::RemoveTrigger(Engine::PointerEventType eventType) {
    // Goes through Trigger(), so an object without an event trigger gains one here.
    Trigger().RemoveEntries(eventType);
}

void Triggerable::ReplaceTrigger(Engine::PointerEventType eventType, Callback callback) {
    RemoveTrigger(eventType);
    // With an empty callback the old entries are still gone, leaving the event type without a
    // handler.
    SetTrigger(eventType, std::move(callback));
}

void Triggerable::ReplaceTrigger(Engine::PointerEventType eventType, PointerSignal* signal) {
    RemoveTrigger(eventType);
    // A null signal likewise only removes.
    SetTrigger(eventType, signal);
}

void Triggerable::ResetTriggers() {
    // A trigger destroyed with the object has no entries left to reset; none is added for it.
    if (Engine::EventTrigger* trigger = _trigger ? _trigger.Get() : GetComponent<Engine::EventTrigger>()) {
        trigger->ClearEntries();
    }
}

Engine::EventTrigger& Triggerable::Trigger() {
    if (!_trigger) {
        Engine::EventTrigger* found = GetComponent<Engine::EventTrigger>();
        _trigger = found != nullptr ? found : GetSceneObject().AddComponent<Engine::EventTrigger>();
    }
    return *_trigger;
}

} // namespace Bramblekit::Utilities
