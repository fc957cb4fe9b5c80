/*
 * Answers reads from an in-memory map and keeps a second record of what differs from persistent
 * storage. Setters and deletes update both together; Save hands the record to the subclass's
 * Persist and clears it only on success, so a failed write is retried by the next save. While a
 * hold is in force, Save leaves the record to grow until the last release.
 */
#include "engine/data/CachedPreferenceStore.h"

namespace Engine {

namespace {

template <class T> T ValueOr(const CachedPreferenceStore::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    // No conversion between kinds: a key holding the float 2.0 gives GetInt its fallback.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

} // namespace

int32_t CachedPreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    return ValueOr(_values, key, fallback);
}

float CachedPreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(_values, key, fallback);
}

std::string CachedPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(_values, key, std::string(fallback));
}

std::optional<PreferenceValue> CachedPreferenceStore::GetValue(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void CachedPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        if (IsSamePreference(found->second, value)) {
            return; // unchanged: nothing to write at the next save
        }
        // Copied, not moved, because the change record below still needs the value.
        found->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
    _changes.keys.insert_or_assign(std::string(key), std::move(value));
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return;
    }
    _values.erase(found);
    _changes.keys.insert_or_assign(std::string(key), std::nullopt);
}

void CachedPreferenceStore::DeleteAll() {
    _values.clear();
    // Earlier key changes are moot once everything goes; keys set later are recorded on top of
    // deleteAll.
    _changes.keys.clear();
    _changes.deleteAll = true;
}

bool CachedPreferenceStore::Save() {
    if (_changes.Empty() || _holds > 0) {
        return true;
    }
    if (!Persist(_changes)) {
        return false;
    }
    _changes = {};
    return true;
}

void CachedPreferenceStore::HoldSaves() {
    if (_holds == 0) {
        // If this save fails, the hold still starts and the older changes go out with the held
        // ones.
        Save(); // what changed before the hold is not part of it
    }
    ++_holds;
}

bool CachedPreferenceStore::ReleaseSaves() {
    if (_holds == 0) {
        return true;
    }
    --_holds;
    // With two holds, the first release only lowers the count to 1; the second saves.
    return _holds > 0 || Save();
}

void CachedPreferenceStore::ReplaceValues(Values values) {
    _values = std::move(values);
    _changes = {};
}

} // namespace Engine
