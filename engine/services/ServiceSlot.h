// Where game code finds a platform service (audio, the debug panel; haptics, analytics sinks and
// URL opening follow the same way): the implementation a backend installed, else a headless one
// that does nothing and records what it was asked, so headless runs and tests can read it. Every
// new runtime uninstalls the backend's and starts a fresh headless one.
#pragma once

#include <memory>

#include "engine/core/StaticState.h"

namespace Engine {

template <class Service, class HeadlessService> class ServiceSlot {
public:
    static Service& Current() {
        Service* installed = Installed();
        return installed ? *installed : Headless();
    }

    /// Makes `service` current; null goes back to the headless one. The caller keeps `service`
    /// alive while it is installed.
    static void Install(Service* service) {
        (void)_resetRegistered;
        OwnedSlot().reset();
        Installed() = service;
    }

    /// Makes `service` current and keeps it alive until it is replaced or the runtime resets.
    static void Adopt(std::unique_ptr<Service> service) {
        Install(service.get());
        OwnedSlot() = std::move(service);
    }

    /// The implementation used while nothing is installed.
    static HeadlessService& Headless() {
        (void)_resetRegistered;
        std::unique_ptr<HeadlessService>& headless = HeadlessSlot();
        if (!headless) {
            headless = std::make_unique<HeadlessService>();
        }
        return *headless;
    }

private:
    static Service*& Installed() {
        static Service* installed = nullptr;
        return installed;
    }
    static std::unique_ptr<Service>& OwnedSlot() {
        static std::unique_ptr<Service> owned;
        return owned;
    }
    static std::unique_ptr<HeadlessService>& HeadlessSlot() {
        static std::unique_ptr<HeadlessService> headless;
        return headless;
    }
    static inline const bool _resetRegistered = StaticState::OnReset([] {
        Installed() = nullptr;
        OwnedSlot().reset();
        HeadlessSlot().reset();
    });
};

} // namespace Engine
