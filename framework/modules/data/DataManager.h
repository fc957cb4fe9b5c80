// `DataManager<T>`: the base of managers that keep player data in the preference store. Typed
// reads and writes use fixed encodings (PreferenceEncoding), and a binding ties an observable
// value to one key: loaded once when bound, then every value it takes is written back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/data/JsonSerializer.h"
#include "engine/data/Preferences.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/managers/Manager.h"
#include "framework/modules/data/PreferenceEncoding.h"

namespace Bramblekit::Modules::Data {

template <class T> class DataManager : public Core::ManagersCore::Manager<T> {
public:
    /// Deletes every key of the store, also keys no data manager wrote. Bound values keep what
    /// they hold.
    void ResetData() { Store().DeleteAll(); }
    /// Writes the store's changes to persistent storage now.
    void SaveData() { Store().Save(); }

protected:
    DataManager() = default;

    // Reads give the stored value, converted when it is of another kind but converts exactly, or
    // the default when the key is absent or its value cannot be read (that is logged).
    int32_t GetIntFromPrefs(std::string_view prefKey, int32_t noKeyValue) const {
        return PreferenceEncoding::ReadInt(Store(), prefKey, noKeyValue).value_or(noKeyValue);
    }
    float GetFloatFromPrefs(std::string_view prefKey, float noKeyValue) const {
        return PreferenceEncoding::ReadFloat(Store(), prefKey, noKeyValue).value_or(noKeyValue);
    }
    bool GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue) const {
        return PreferenceEncoding::ReadBool(Store(), prefKey, noKeyValue).value_or(noKeyValue);
    }
    std::string GetStringFromPrefs(std::string_view prefKey, std::string_view noKeyResult) const {
        return PreferenceEncoding::ReadString(Store(), prefKey, noKeyResult).value_or(std::string(noKeyResult));
    }
    Engine::DateTime GetDateTimeFromPrefs(std::string_view prefKey, const Engine::DateTime& noKeyValue) const {
        return PreferenceEncoding::ReadDateTime(Store(), prefKey, noKeyValue).value_or(noKeyValue);
    }
    /// The object stored as JSON text under `prefKey`; `noKeyResult` for an absent key, and,
    /// with an error line, for text that is empty or gives no object.
    template <class U> U GetSerializedFromPrefs(std::string_view prefKey, U noKeyResult) const;

    // Writes change the store at once; none of them flushes it.
    void SetIntToPrefs(std::string_view prefKey, int32_t setValue) { Store().SetInt(prefKey, setValue); }
    void SetFloatToPrefs(std::string_view prefKey, float setValue) { Store().SetFloat(prefKey, setValue); }
    void SetBoolToPrefs(std::string_view prefKey, bool setValue) {
        PreferenceEncoding::SetBool(Store(), prefKey, setValue);
    }
    void SetStringToPrefs(std::string_view prefKey, std::string_view setValue) { Store().SetString(prefKey, setValue); }
    void SetDateTimeToPrefs(std::string_view prefKey, const Engine::DateTime& setValue) {
        PreferenceEncoding::SetDateTime(Store(), prefKey, setValue);
    }
    template <class U> void SetSerializableToPrefs(std::string_view prefKey, const U& object) {
        Store().SetString(prefKey, Engine::JsonSerializer::ToText(object));
    }

    // Bindings: `property` takes the stored value (or the default), and from then on each value it
    // holds, the current one first, is written to `prefKey`, with a save when `saveOnChange`. A
    // stored value that could not be read is not overwritten by that first write: it stays as it
    // is until the property takes a new value. The subscription lives in LifetimeDisposables.
    void BindIntRP(Engine::ObservableValue<int32_t>& property, std::string prefKey, int32_t noKeyValue,
                   bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &PreferenceEncoding::ReadInt,
             &DataManager::SetIntToPrefs);
    }
    void BindFloatRP(Engine::ObservableValue<float>& property, std::string prefKey, float noKeyValue,
                     bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &PreferenceEncoding::ReadFloat,
             &DataManager::SetFloatToPrefs);
    }
    void BindBoolRP(Engine::ObservableValue<bool>& property, std::string prefKey, bool noKeyValue, bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &PreferenceEncoding::ReadBool,
             &DataManager::SetBoolToPrefs);
    }
    void BindStringRP(Engine::ObservableValue<std::string>& property, std::string prefKey, std::string noKeyValue,
                      bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &PreferenceEncoding::ReadString,
             &DataManager::SetStringToPrefs);
    }
    void BindDateTimeRP(Engine::ObservableValue<Engine::DateTime>& property, std::string prefKey,
                        const Engine::DateTime& noKeyValue, bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &PreferenceEncoding::ReadDateTime,
             &DataManager::SetDateTimeToPrefs);
    }

private:
    static Engine::IPreferenceStore& Store() { return Engine::Preferences::Current(); }

    template <class V, class Reader, class Setter>
    void Bind(Engine::ObservableValue<V>& property, std::string prefKey, const V& noKeyValue, bool saveOnChange,
              Reader read, Setter set);
};

template <class T>
template <class U>
U DataManager<T>::GetSerializedFromPrefs(std::string_view prefKey, U noKeyResult) const {
    if (!Store().HasKey(prefKey)) {
        return noKeyResult;
    }
    const std::string text = Store().GetString(prefKey);
    std::string error;
    if (!text.empty()) {
        if (std::optional<U> object = Engine::JsonSerializer::FromText<U>(text, error)) {
            return std::move(*object);
        }
    }
    PreferenceEncoding::ReportUnreadableSerializable(prefKey);
    return noKeyResult;
}

template <class T>
template <class V, class Reader, class Setter>
void DataManager<T>::Bind(Engine::ObservableValue<V>& property, std::string prefKey, const V& noKeyValue,
                          bool saveOnChange, Reader read, Setter set) {
    const std::optional<V> stored = read(Store(), prefKey, noKeyValue);
    property.SetValue(stored.value_or(noKeyValue));
    // The subscription's first call hands back the value just loaded; for an unreadable key that
    // is the default, which must not replace what the player's store holds.
    auto skipNext = std::make_shared<bool>(!stored.has_value());
    // The bag is cleared when the manager is disabled, before it could be destroyed, so the
    // handler never runs on a dead manager.
    property
        .Subscribe([this, key = std::move(prefKey), saveOnChange, set, skipNext](const V& value) {
            if (std::exchange(*skipNext, false)) {
                return;
            }
            (this->*set)(key, value);
            if (saveOnChange) {
                SaveData();
            }
        })
        .AddTo(this->LifetimeDisposables);
}

} // namespace Bramblekit::Modules::Data
