// Where game code finds the preference store of this run. Until the application opens the
// player's store, and in every test, it is an empty in-memory store.
#pragma once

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

    /// The player's store on disk, in the data folder `DataDirectory` resolves from
    /// `overrideDir`; an in-memory store when there is no usable folder (that is logged).
    static std::unique_ptr<IPreferenceStore> OpenPlayerStore(std::string_view overrideDir = {});
};

} // namespace Engine
