// Makes a fresh in-memory preference store the current one and hands it back typed, so a test
// can see what code stored and how often it saved. Call it after creating the EngineHost: a new
// runtime resets the current store.
#pragma once

#include "engine/data/MemoryPreferenceStore.h"

namespace Testing {

Engine::MemoryPreferenceStore& UseMemoryPreferences();

} // namespace Testing
