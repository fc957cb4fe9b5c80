/*
 * Chooses and holds the preference store of the run. `Current` and `SetCurrent` go through one
 * shared slot. `OpenPlayerStore` only builds a store and hands over its ownership, so the caller
 * must pass it to `SetCurrent` before `Current` can return it.
 */
#include "engine/data/Preferences.h"

#include "engine/data/CurrentInstance.h"
#include "engine/data/DataDirectory.h"
#include "engine/data/MemoryPreferenceStore.h"
#ifdef QUILLMOOR_SQLITE_STORE
#include "engine/data/SqlitePreferenceStore.h"
#endif

namespace Engine {

namespace {
using Slot = CurrentInstance<IPreferenceStore, MemoryPreferenceStore>;

Preferences::StoreOpener& InstalledOpener() {
    static Preferences::StoreOpener opener;
    return opener;
}
} // namespace

IPreferenceStore& Preferences::Current() {
    return Slot::Get();
}

void Preferences::SetCurrent(std::unique_ptr<IPreferenceStore> store) {
    Slot::Set(std::move(store));
}

std::unique_ptr<IPreferenceStore> Preferences::OpenPlayerStore(std::string_view overrideDir) {
    // An installed opener decides alone: its result is returned as it is, and `overrideDir` plays
    // no part.
    if (InstalledOpener()) {
        return InstalledOpener()();
    }
#ifdef QUILLMOOR_SQLITE_STORE
    if (std::optional<std::filesystem::path> folder = DataDirectory::Resolve(overrideDir)) {
        return std::make_unique<SqlitePreferenceStore>(*folder / SqlitePreferenceStore::FILE_NAME);
    }
#else
    (void)overrideDir;
#endif
    return std::make_unique<MemoryPreferenceStore>();
}

void Preferences::SetPlayerStoreOpener(StoreOpener opener) {
    InstalledOpener() = std::move(opener);
}

} // namespace Engine
