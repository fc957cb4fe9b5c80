/*
 * Replaces the current preference store with an empty in-memory one.
 */
#include "tests/support/MemoryPreferences.h"

#include <memory>

#include "engine/data/Preferences.h"

namespace Testing {

Engine::MemoryPreferenceStore& UseMemoryPreferences() {
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // Taken before the move, which leaves the pointer null.
    Engine::MemoryPreferenceStore& typed = *store;
    Engine::Preferences::SetCurrent(std::move(store));
    return typed;
}

} // namespace Testing
