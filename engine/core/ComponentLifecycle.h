// Runs a component's lifecycle transitions and keeps the runtime's list of running components in
// step with them. Scene objects and the frame loop go through here, never through the hooks.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class ComponentLifecycle {
public:
    /// The object became active in the hierarchy: OnCreate once, then OnEnable if enabled.
    static void Activate(Component& component);
    /// The object left the active hierarchy or the component was switched off: OnDisable.
    static void Deactivate(Component& component);
    /// OnDisable if running, OnDestroy if created; marks it destroyed.
    static void Destroy(Component& component);

    static void Start(Component& component);
    static void Update(Component& component);
    static void FixedUpdate(Component& component);
    static void LateUpdate(Component& component);
    static void ApplicationQuit(Component& component);
    /// Inline: the frame loop asks it for every running component in every phase.
    static bool IsStarted(const Component& component) { return component._started; }
};

} // namespace Engine
