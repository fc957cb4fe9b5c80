// Binds handlers to the pointer events of its scene object through the object's EventTrigger:
// a callback or a signal per entry, several entries per event type running in the order added.
// Cubes and the camera's flick catcher take their taps and drags through it.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventType.h"

namespace Bramblekit::Utilities {

class Triggerable final : public Engine::Component {
public:
    using Callback = std::function<void(Engine::PointerEventData&)>;
    using PointerSignal = Engine::Signal<Engine::PointerEventData>;

    /// Appends an entry for `eventType` that hands the event to `callback`; an empty callback
    /// adds nothing.
    void SetTrigger(Engine::PointerEventType eventType, Callback callback);
    /// Appends an entry that fires `signal` with the event; null adds nothing. The signal must
    /// outlive the entry (remove it, or destroy this component, before the signal goes).
    void SetTrigger(Engine::PointerEventType eventType, PointerSignal* signal);
    /// Removes every entry of `eventType`.
    void RemoveTrigger(Engine::PointerEventType eventType);
    /// RemoveTrigger, then SetTrigger.
    void ReplaceTrigger(Engine::PointerEventType eventType, Callback callback);
    void ReplaceTrigger(Engine::PointerEventType eventType, PointerSignal* signal);
    /// Removes every entry of every event type.
    void ResetTriggers();

protected:
    void OnDestroy() override { ResetTriggers(); }

private:
    /// The object's event trigger: the cached one while it lives, else the one on the object,
    /// added when there is none (the entries need somewhere to live).
    Engine::EventTrigger& Trigger();

    Engine::Ref<Engine::EventTrigger> _trigger;
};

} // namespace Bramblekit::Utilities
