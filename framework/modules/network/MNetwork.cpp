/*
 * Keeps Status current by checking reachability once during initialisation and then on a repeating
 * unscaled timer that lasts as long as the manager's subscriptions.
 */
#include "framework/modules/network/MNetwork.h"

#include "engine/reactive/Observables.h"
#include "engine/services/Reachability.h"

namespace Bramblekit::Modules::Network {

Engine::AsyncTask<> MNetwork::ManagerInitialization() {
    Check();
    // The callback captures this, so its subscription is tied to LifetimeDisposables.
    Engine::Observables::Interval(CHECK_PERIOD, Engine::TimeScaleType::UNSCALED)
        .Subscribe([this](const int64_t&) { Check(); })
        .AddTo(LifetimeDisposables);
    co_return;
}

void MNetwork::Check() {
    Status.SetValue(Engine::Reachability::Current().IsInternetReachable() ? NetworkStatus::Connected
                                                                          : NetworkStatus::NotReachable);
}

} // namespace Bramblekit::Modules::Network
