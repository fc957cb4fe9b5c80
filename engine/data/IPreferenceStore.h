// The player's persistent key-value store as game code sees it: integers, floats and strings by
// string key. Setters change the values at once; only `Save` makes them reach persistent storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/PreferenceValue.h"

namespace Engine {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// The stored value, or `fallback` when the key is absent or holds another kind of value.
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    /// The stored value of whatever kind it is; nothing when the key is absent.
    virtual std::optional<PreferenceValue> GetValue(std::string_view key) const = 0;

    /// Stores `value` under `key`, replacing whatever the key held, of any kind.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes every change since the last save to persistent storage, all or nothing. False when
    /// the write failed; the changes are then kept for the next save. While saves are held (below)
    /// it writes nothing, keeps the changes pending and gives true: nothing has failed.
    virtual bool Save() = 0;

    /// Holds saves back, so that changes which only make sense together reach persistent storage
    /// in one step: what is pending is saved first, then every later change stays pending until
    /// the hold is released. Holds nest; a process that ends while one is held has saved none of
    /// the held changes.
    virtual void HoldSaves() = 0;
    /// Ends one hold; when no hold is left, saves what was held in one step and gives that save's
    /// result. True, with nothing written, while another hold remains or when none was held.
    virtual bool ReleaseSaves() = 0;
};

} // namespace Engine
