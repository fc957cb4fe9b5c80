// A preference store that keeps everything in memory and forgets it with the process: the store
// of tests and of runs without a data folder. It counts saves so tests can see when code flushes.
#pragma once

#include "engine/data/CachedPreferenceStore.h"

namespace Engine {

class MemoryPreferenceStore final : public CachedPreferenceStore {
public:
    bool Save() override {
        ++_saveCount;
        return CachedPreferenceStore::Save();
    }

    /// How many times `Save` was called, with or without pending changes.
    int SaveCount() const { return _saveCount; }

private:
    bool Persist(const PreferenceChanges&) override { return true; }

    int _saveCount = 0;
};

} // namespace Engine
