// How a pointer event reaches components: find the nearest object (the start object or an
// ancestor) with an enabled component implementing the handler interface, then call every such
// component on it. Handlers may destroy objects or add components while they run.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class ExecuteEvents {
public:
    template <class Handler> using Method = void (Handler::*)(PointerEventData&);

    /// The nearest of `start` and its ancestors that handles any of `Handlers`; null if none.
    template <class... Handlers> static SceneObject* FindHandler(SceneObject* start) {
        for (SceneObject* node = start; node; node = node->GetParent()) {
            if (Handles<Handlers...>(*node)) {
                return node;
            }
        }
        return nullptr;
    }

    /// Calls `method` on each enabled component of `target` implementing `Handler`; false if
    /// `target` is null or has none.
    template <class Handler>
    static bool Execute(SceneObject* target, PointerEventData& eventData, Method<Handler> method) {
        return ForEach<Handler>(target, [&](Handler& handler) { (handler.*method)(eventData); });
    }

    /// As Execute, for the handlers whose method takes no event data.
    template <class Handler> static bool ExecuteCall(SceneObject* target, void (Handler::*method)()) {
        return ForEach<Handler>(target, [&](Handler& handler) { (handler.*method)(); });
    }

    /// Execute on the nearest handler of `Handler` from `start` up; returns that object or null.
    template <class Handler>
    static SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& eventData, Method<Handler> method) {
        SceneObject* target = FindHandler<Handler>(start);
        Execute<Handler>(target, eventData, method);
        return target;
    }

private:
    template <class Handler, class Call> static bool ForEach(SceneObject* target, Call&& call) {
        if (!target) {
            return false;
        }
        const Ref<SceneObject> guard(target);
        bool handled = false;
        // Indexed: a handler may add components to the object while the list is walked.
        for (size_t i = 0; guard && i < target->GetAllComponents().size(); ++i) {
            Component* component = target->GetAllComponents()[i].get();
            if (auto* handler = dynamic_cast<Handler*>(component); handler && Receives(*component)) {
                call(*handler);
                handled = true;
            }
        }
        return handled;
    }

    static bool Receives(const Component& component) { return component.IsAlive() && component.IsActiveAndEnabled(); }

    template <class... Handlers> static bool Handles(const SceneObject& object) {
        for (const auto& component : object.GetAllComponents()) {
            if (Receives(*component) && (... || (dynamic_cast<const Handlers*>(component.get()) != nullptr))) {
                return true;
            }
        }
        return false;
    }
};

} // namespace Engine
