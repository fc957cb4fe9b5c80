// A scene component of which one instance per class is reachable through `Instance()`: it finds
// an active instance in the loaded scenes or creates one on a new object that survives scene
// loads. Once any instance is destroyed, or the application quits, the class is shutting down for
// good and `Instance()` warns and returns null. Subclasses that override OnCreate, OnDestroy or
// OnApplicationQuit call this base first.
#pragma once

#include "engine/core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"

#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Utilities {

template <class T> class Singleton : public MBWithLog {
public:
    static T* Instance();

protected:
    virtual void Initialization() {}

    void OnApplicationQuit() override { _shuttingDown = true; }
    void OnDestroy() override { _shuttingDown = true; }
    void OnCreate() override;

    static inline bool _initialized = false;
    static inline bool _shuttingDown = false;
    static inline Engine::Ref<T> _instance;

private:
    static void RunInitialization(Singleton& instance);
    // Every runtime starts with the class uninitialised and not shutting down.
    static inline const bool _resetRegistered = Engine::StaticState::OnReset([] {
        _initialized = false;
        _shuttingDown = false;
        _instance = nullptr;
    });
};

template <class T> void Singleton<T>::RunInitialization(Singleton& instance) {
    (void)_resetRegistered;
    if (!_initialized) {
        _initialized = true;
        instance.Initialization();
    }
}

template <class T> void Singleton<T>::OnCreate() {
    RunInitialization(*this);
}

template <class T> T* Singleton<T>::Instance() {
    (void)_resetRegistered;
    if (_shuttingDown) {
        Engine::Logger::Warning("[Singleton] Instance '" + Engine::TypeName::Full<T>() +
                                "' already destroyed. Returning null.");
        return nullptr;
    }
    if (!_instance) {
        _instance = Engine::Runtime::Current().FindObjectOfType<T>();
        if (!_instance) {
            Engine::SceneObject* object = Engine::SceneObject::Create(Engine::TypeName::Short<T>());
            _instance = object->AddComponent<T>();
            object->DontDestroyOnLoad();
        }
        RunInitialization(*_instance.Get());
    }
    return _instance.Get();
}

} // namespace Bramblekit::Utilities
