/*
 * Waits for the catalogued managers through the container, or completes at once when there is
 * none.
 */
#include "framework/core/managers/Managers.h"

namespace Bramblekit::Core::ManagersCore {

Engine::AsyncTask<> Managers::AllManagersRegistration() {
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        co_await container->AllManagersRegistrationAwaiter();
    }
}

} // namespace Bramblekit::Core::ManagersCore
