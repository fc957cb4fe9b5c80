// What a preference store has changed since it last saved: whether everything was deleted, then
// each key touched afterwards with its new value (or none when it was deleted).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/data/PreferenceValue.h"

namespace Engine {

struct PreferenceChanges {
    /// Every key was deleted before the changes in `keys` were made.
    bool deleteAll = false;
    /// Changed keys, each with its value now; unset for a key that was deleted.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;

    bool Empty() const { return !deleteAll && keys.empty(); }
};

} // namespace Engine
