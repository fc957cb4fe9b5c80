// Turns a trigger collider's enter events into a signal, so code that does not sit on the
// collider's object (an ECS system) can react to them.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/reactive/Signal.h"

namespace Engine {

class TriggerEvents final : public Component, public ITriggerHandler {
public:
    /// Fired with the other collider whenever one starts overlapping a trigger on this object.
    Signal<Collider*> OnEnter;

    void OnTriggerEnter(Collider& other) override { OnEnter.Execute(&other); }
};

} // namespace Engine
