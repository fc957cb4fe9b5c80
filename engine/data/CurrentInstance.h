// The one instance of an engine service that game code reaches through a static accessor. Each
// runtime starts with the slot empty, and an empty slot hands out a fresh `Default`, so no test
// sees the service a previous test set up.
#pragma once

#include <memory>

#include "engine/core/StaticState.h"

namespace Engine {

template <class T, class Default = T> class CurrentInstance {
public:
    static T& Get() {
        (void)_resetRegistered;
        if (!Slot()) {
            Slot() = std::make_unique<Default>();
        }
        return *Slot();
    }

    /// Replaces the instance; null goes back to a fresh default at the next `Get`.
    static void Set(std::unique_ptr<T> instance) {
        (void)_resetRegistered;
        Slot() = std::move(instance);
    }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static inline const bool _resetRegistered = StaticState::OnReset([] { Slot().reset(); });
};

} // namespace Engine
