/*
 * Brings the main scene up in one coroutine whose steps run strictly in turn. AppInitialized is
 * the state it shares with others: AppLoader and AutoPlayer wait on it, so whatever must be ready
 * before they go on has to be awaited ahead of it. The configuration, the development switches and
 * the menu come after it, so the loading screen may already be fading while the menu is being
 * opened.
 */
#include "game/app_core/AppCore.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/core/StaticState.h"
#include "engine/services/DebugPanel.h"

#include "framework/core/ecs/Systems.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"
#include "framework/core/ui/UIM.h"

#include "game/app_core/AppParameters.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MWorld.h"
#include "game/app_operations/PreloadOperation.h"
#include "game/ui/UIWMain.h"
#include "game/utilities/StartUpFailure.h"

namespace Quillmoor::AppCore {

Engine::ObservableValue<bool>& AppCore::AppInitialized() {
    static Engine::ObservableValue<bool> initialized(false);
    // Initialised on the first call only, so the callback is registered once however often this
    // getter runs. It puts false back when static state is reset, and a later start sequence is
    // waited for again.
    static const bool resetRegistered = Engine::StaticState::OnReset([] { initialized.SetValue(false); });
    (void)resetRegistered;
    return initialized;
}

Engine::AsyncTask<> AppCore::StartSequence() {
    using Bramblekit::Core::ManagersCore::Managers;
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    co_await Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::PreloadOperation>();
    co_await Managers::AllManagersRegistration();
    co_await Bramblekit::Core::ECS::Systems::AllSystemsInitialization();
    // The switch must hold the scene's setting by now; AppParameters writes it in OnCreate.
    if (AppParameters::LoadLevelInMenu) {
        if (AppManagers::MWorld* world = co_await Managers::ResolveAsync<AppManagers::MWorld>()) {
            try {
                co_await world->LoadLevel();
            } catch (const std::exception& failure) {
                // The sequence ends here; the failure still goes on to the task library.
                Utilities::StartUpFailure::Report(std::string("the level behind the menu could not be loaded: ") +
                                                  failure.what());
                // Rethrowing skips the line that sets AppInitialized, so the loading screen is not
                // told to go.
                throw;
            }
        }
    }
    AppInitialized().SetValue(true);

    const AppManagers::MConfig* config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    if (!config || !config->Dev()) {
        co_return; // no configuration: no development switches and no main menu
    }
    ApplyDevelopmentSwitches(*config->Dev());
    // Awaited before the fade, so the overlay does not clear while the menu is still being opened.
    co_await Bramblekit::Core::UI::UIM::ShowWindow<UI::UIWMain>(true);
    co_await Bramblekit::Core::UI::UIM::FadeOut(UI_FADE_OUT_DURATION);
    // Later fades cover the screen in opaque black.
    Bramblekit::Core::UI::UIM::SetFadeColor(Engine::Color::Black());
}

void AppCore::ApplyDevelopmentSwitches(const Configs::DevConfig& dev) {
    if (dev.EnableDevPanel) {
        Engine::DebugPanel::Current().Initialize();
    }
    if (!Engine::Application::IsDevelopmentBuild() && !dev.EnableDevPanel) {
        Engine::Application::SetMultiTouchEnabled(false);
        Engine::Logger::SetEnabled(false);
    }
}

} // namespace Quillmoor::AppCore
