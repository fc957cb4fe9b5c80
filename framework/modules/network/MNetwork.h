// Publishes whether the internet can be reached: checked when the manager starts and again every
// few seconds of real time, through the platform's reachability service.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/managers/Manager.h"

namespace Bramblekit::Modules::Network {

class MNetwork : public Core::ManagersCore::Manager<MNetwork> {
public:
    enum class NetworkStatus { None = 0, Connected = 1, NotReachable = 2 };

    /// Real seconds between two checks.
    static constexpr float CHECK_PERIOD = 5.f;

    /// None until the first check, which runs as the manager initialises.
    Engine::ObservableValue<NetworkStatus> Status{NetworkStatus::None};

protected:
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void Check();
};

} // namespace Bramblekit::Modules::Network
