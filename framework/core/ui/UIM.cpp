/*
 * Forwards fade calls to the UI manager: SetFadeColor needs it registered already, while Fade and
 * FadeOut wait for it, then for the fade itself, and finish without fading when they get no
 * manager.
 */
#include "framework/core/ui/UIM.h"

#include "engine/core/Logger.h"

namespace Bramblekit::Core::UI {

void UIM::SetFadeColor(Engine::Color newColor) {
    Manager::UIManager* manager = ManagersCore::Managers::Resolve<Manager::UIManager>();
    if (!manager) {
        Engine::Logger::Error("[MUI]: Action failed. UI Manager is not initialized yet.");
        return;
    }
    manager->SetFadeColor(newColor);
}

Engine::AsyncTask<> UIM::Fade(float duration) {
    if (Manager::UIManager* manager = co_await UIManager()) {
        co_await manager->Fade(duration);
    }
}

Engine::AsyncTask<> UIM::FadeOut(float duration) {
    if (Manager::UIManager* manager = co_await UIManager()) {
        co_await manager->FadeOut(duration);
    }
}

} // namespace Bramblekit::Core::UI
