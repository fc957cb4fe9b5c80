// `DataManager<T>`: the base of managers that keep player data in the preference store. Typed
// reads and writes use fixed encodings (PreferenceEncoding), and a binding ties an observable
// value to one key: loaded once when bound, then every value it takes is written back.
#pragma once

#include <cstdint>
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

    // Reads give the stored value, or the default when the key is absent (or holds another kind).
    int32_t GetIntFromPrefs(std::string_view prefKey, int32_t noKeyValue) const {
        return Store().GetInt(prefKey, noKeyValue);
    }
    float GetFloatFromPrefs(std::string_view prefKey, float noKeyValue) const {
        return Store().GetFloat(prefKey, noKeyValue);
    }
    bool GetBoolFromPrefs(std::string_view prefKey, bool noKeyValue) const {
        return PreferenceEncoding::GetBool(Store(), prefKey, noKeyValue);
    }
    std::string GetStringFromPrefs(std::string_view prefKey, std::string_view noKeyResult) const {
        return Store().GetString(prefKey, noKeyResult);
    }
    Engine::DateTime GetDateTimeFromPrefs(std::string_view prefKey, const Engine::DateTime& noKeyValue) const {
        return PreferenceEncoding::GetDateTime(Store(), prefKey, noKeyValue);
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
    // holds, the current one first, is written to `prefKey`, with a save when `saveOnChange`. The
    // subscription lives in LifetimeDisposables.
    void BindIntRP(Engine::ObservableValue<int32_t>& property, std::string prefKey, int32_t noKeyValue,
                   bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &DataManager::GetIntFromPrefs,
             &DataManager::SetIntToPrefs);
    }
    void BindFloatRP(Engine::ObservableValue<float>& property, std::string prefKey, float noKeyValue,
                     bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &DataManager::GetFloatFromPrefs,
             &DataManager::SetFloatToPrefs);
    }
    void BindBoolRP(Engine::ObservableValue<bool>& property, std::string prefKey, bool noKeyValue, bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &DataManager::GetBoolFromPrefs,
             &DataManager::SetBoolToPrefs);
    }
    void BindStringRP(Engine::ObservableValue<std::string>& property, std::string prefKey, std::string noKeyValue,
                      bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &DataManager::GetStringFromPrefs,
             &DataManager::SetStringToPrefs);
    }
    void BindDateTimeRP(Engine::ObservableValue<Engine::DateTime>& property, std::string prefKey,
                        const Engine::DateTime& noKeyValue, bool saveOnChange) {
        Bind(property, std::move(prefKey), noKeyValue, saveOnChange, &DataManager::GetDateTimeFromPrefs,
             &DataManager::SetDateTimeToPrefs);
    }

private:
    static Engine::IPreferenceStore& Store() { return Engine::Preferences::Current(); }

    template <class V, class Getter, class Setter>
    void Bind(Engine::ObservableValue<V>& property, std::string prefKey, const V& noKeyValue, bool saveOnChange,
              Getter get, Setter set);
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
template <class V, class Getter, class Setter>
void DataManager<T>::Bind(Engine::ObservableValue<V>& property, std::string prefKey, const V& noKeyValue,
                          bool saveOnChange, Getter get, Setter set) {
    property.SetValue((this->*get)(prefKey, noKeyValue));
    // The bag is cleared when the manager is disabled, before it could be destroyed, so the
    // handler never runs on a dead manager.
    property
        .Subscribe([this, key = std::move(prefKey), saveOnChange, set](const V& value) {
            (this->*set)(key, value);
            if (saveOnChange) {
                SaveData();
            }
        })
        .AddTo(this->LifetimeDisposables);
}

} // namespace Bramblekit::Modules::Data
