// The part every preference store shares: all values live in memory, and each change is noted
// so that a save writes only what changed. Stores differ only in how they persist the changes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/data/IPreferenceStore.h"
#include "engine/data/PreferenceChanges.h"
#include "engine/data/PreferenceValue.h"

namespace Engine {

class CachedPreferenceStore : public IPreferenceStore {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    std::optional<PreferenceValue> GetValue(std::string_view key) const override;

    void SetInt(std::string_view key, int32_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    /// Persists the pending changes; with none pending, or while saves are held, there is nothing
    /// to write.
    bool Save() override;
    void HoldSaves() override;
    bool ReleaseSaves() override;

    /// True when some change has not reached persistent storage yet.
    bool HasUnsavedChanges() const { return !_changes.Empty(); }
    const Values& AllValues() const { return _values; }

protected:
    /// Writes `changes` in one all-or-nothing step; false leaves them pending.
    virtual bool Persist(const PreferenceChanges& changes) = 0;
    /// Replaces every value with what persistent storage holds; nothing is pending afterwards.
    void ReplaceValues(Values values);

private:
    void Set(std::string_view key, PreferenceValue value);

    Values _values;
    PreferenceChanges _changes;
    /// Holds in force; saves write nothing while it is above 0.
    int _holds = 0;
};

} // namespace Engine
