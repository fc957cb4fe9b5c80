#include "game/app_operations/OnGameplayFinishOperation.h"

#include "engine/async/Delay.h"

namespace Quillmoor::AppOperations {

Engine::AsyncTask<> OnGameplayFinishOperation::Run(bool roundResult) {
    (void)roundResult; // the pause is the same for wins and losses
    co_await Engine::Delay(PAUSE_SECONDS);
}

} // namespace Quillmoor::AppOperations
