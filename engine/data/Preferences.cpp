#include "engine/data/Preferences.h"

#include "engine/data/CurrentInstance.h"
#include "engine/data/DataDirectory.h"
#include "engine/data/MemoryPreferenceStore.h"
#include "engine/data/SqlitePreferenceStore.h"

namespace Engine {

namespace {
using Slot = CurrentInstance<IPreferenceStore, MemoryPreferenceStore>;
} // namespace

IPreferenceStore& Preferences::Current() {
    return Slot::Get();
}

void Preferences::SetCurrent(std::unique_ptr<IPreferenceStore> store) {
    Slot::Set(std::move(store));
}

std::unique_ptr<IPreferenceStore> Preferences::OpenPlayerStore(std::string_view overrideDir) {
    if (std::optional<std::filesystem::path> folder = DataDirectory::Resolve(overrideDir)) {
        return std::make_unique<SqlitePreferenceStore>(*folder / SqlitePreferenceStore::FILE_NAME);
    }
    return std::make_unique<MemoryPreferenceStore>();
}

} // namespace Engine
