// Where game code finds the preference store of this run. Until the application opens the
// player's store, and in every test, it is an empty in-memory store.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/data/IPreferenceStore.h"

namespace Engine {

class Preferences {
public:
    static IPreferenceStore& Current();
    /// Makes `store` the current one. A new runtime resets the store to an empty in-memory one,
    /// so the application sets it after creating its runtime.
    static void SetCurrent(std::unique_ptr<IPreferenceStore> store);

    using StoreOpener = std::function<std::unique_ptr<IPreferenceStore>()>;

    /// The player's store: the installed opener's when there is one (a platform that keeps
    /// preferences its own way, the browser); otherwise, in builds with SQLite, the store on disk in
    /// the data folder `DataDirectory` resolves from `overrideDir`. An in-memory store when there
    /// is no usable folder or no persistent store in the build.
    static std::unique_ptr<IPreferenceStore> OpenPlayerStore(std::string_view overrideDir = {});
    /// Installs the opener OpenPlayerStore uses from now on; an empty one restores the default.
    static void SetPlayerStoreOpener(StoreOpener opener);
};

} // namespace Engine
