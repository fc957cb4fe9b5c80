// The player's preferences in the browser: every value in memory, written as one JSON document to
// the page's local storage on each save, so a reload (or a later visit) finds them again. A
// document that cannot be read is kept aside under DAMAGED_KEY and the store starts empty.
#pragma once

#include <emscripten/emscripten.h>

#include "engine/data/CachedPreferenceStore.h"

namespace Backends::Web {

class LocalStoragePreferenceStore : public Engine::CachedPreferenceStore {
public:
    static constexpr const char* STORAGE_KEY = "quillmoor.preferences";
    static constexpr const char* DAMAGED_KEY = "quillmoor.preferences.damaged";

    LocalStoragePreferenceStore();

protected:
    bool Persist(const Engine::PreferenceChanges& changes) override;
};

} // namespace Backends::Web
