#include "game/app_core/AppCore.h"

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"
#include "game/app_operations/PreloadOperation.h"

namespace Quillmoor::AppCore {

Engine::ObservableValue<bool>& AppCore::AppInitialized() {
    static Engine::ObservableValue<bool> initialized(false);
    static const bool resetRegistered = Engine::StaticState::OnReset([] { initialized.SetValue(false); });
    (void)resetRegistered;
    return initialized;
}

Engine::AsyncTask<> AppCore::StartSequence() {
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    co_await Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::PreloadOperation>();
    co_await Bramblekit::Core::ManagersCore::Managers::AllManagersRegistration();
    AppInitialized().SetValue(true);
}

} // namespace Quillmoor::AppCore
