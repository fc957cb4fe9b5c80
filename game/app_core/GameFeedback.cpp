/*
 * Subscribes to game events and to the UI manager's click signal, and turns them into calls on the
 * sound and vibration managers. Enabling the component starts Bind, which awaits the managers and
 * puts the subscriptions in one shared bag; disabling clears that bag. The handlers hold
 * Engine::Ref handles and test them on each call, since an event can fire after a manager has
 * gone.
 */
#include "game/app_core/GameFeedback.h"

#include "engine/core/Ref.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_managers/MSound.h"
#include "game/app_managers/MVibrations.h"

namespace Quillmoor::AppCore {

namespace {
using Bramblekit::Core::ManagersCore::Managers;
using Configs::VibrationsTypes;
using Moment = std::optional<Configs::AudioClipParameters> Configs::SoundsConfig::*;

/// Plays the configured sound of a game moment, when the manager is still there.
void PlayMoment(const Engine::Ref<AppManagers::MSound>& sound, Moment moment) {
    // The moment is a pointer to a member of the configuration, so the configuration has to exist
    // before it is applied. A sound left unset reaches PlaySound as an empty optional.
    if (sound && sound->Config() != nullptr) {
        sound->PlaySound(sound->Config()->*moment);
    }
}
} // namespace

Engine::AsyncTask<> GameFeedback::Bind() {
    // Not awaited, so a long wait for the sound manager does not hold up the vibrations.
    BindSounds();
    co_await BindVibrations();
}

Engine::AsyncTask<> GameFeedback::BindSounds() {
    AppManagers::MSound* found = co_await Managers::ResolveAsync<AppManagers::MSound>();
    // The component may have been disabled during the wait. Subscribing then would fill a bag that
    // OnDisable has already cleared.
    if (found == nullptr || !IsActiveAndEnabled()) {
        co_return;
    }
    Engine::Ref<AppManagers::MSound> sound(found);
    Events::CubeMoved.Subscribe([sound] { PlayMoment(sound, &Configs::SoundsConfig::CubeRoll); }).AddTo(_subscriptions);
    Events::PlayerMoved
        .Subscribe([sound](bool walkStarts) {
            // The event is raised with a flag, and a call with true stays silent here.
            if (!walkStarts) {
                PlayMoment(sound, &Configs::SoundsConfig::StarPickup);
            }
        })
        .AddTo(_subscriptions);
    Events::RoundFinished
        .Subscribe([sound](bool won) {
            PlayMoment(sound, won ? &Configs::SoundsConfig::RoundWin : &Configs::SoundsConfig::RoundLose);
        })
        .AddTo(_subscriptions);
}

Engine::AsyncTask<> GameFeedback::BindVibrations() {
    AppManagers::MVibrations* found = co_await Managers::ResolveAsync<AppManagers::MVibrations>();
    if (found == nullptr || !IsActiveAndEnabled()) {
        co_return;
    }
    Engine::Ref<AppManagers::MVibrations> vibrations(found);
    Events::RoundFinished
        .Subscribe([vibrations](bool won) {
            if (vibrations) {
                vibrations->PlayVibration(won ? VibrationsTypes::RoundWin : VibrationsTypes::RoundLose);
            }
        })
        .AddTo(_subscriptions);
    using Bramblekit::Core::UI::Manager::UIManager;
    // Awaited last, so the round vibrations are already subscribed if the UI manager comes late or
    // not at all.
    if (UIManager* ui = co_await Managers::ResolveAsync<UIManager>()) {
        ui->UiButtonClicked
            .Subscribe([vibrations] {
                if (vibrations) {
                    vibrations->PlayVibration(VibrationsTypes::UIButtonClick);
                }
            })
            .AddTo(_subscriptions);
    }
}

} // namespace Quillmoor::AppCore
