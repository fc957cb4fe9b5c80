/*
 * Keeps the reason in a static local to Slot, whose first call also registers the reset that
 * clears it; Report writes only while it is empty.
 */
#include "game/utilities/StartUpFailure.h"

#include "engine/core/StaticState.h"

namespace Quillmoor::Utilities {

std::optional<std::string>& StartUpFailure::Slot() {
    static std::optional<std::string> reason;
    static const bool resetRegistered = Engine::StaticState::OnReset([] { reason.reset(); });
    (void)resetRegistered;
    return reason;
}

void StartUpFailure::Report(std::string reason) {
    if (!Slot()) {
        Slot() = std::move(reason);
    }
}

const std::optional<std::string>& StartUpFailure::Reason() {
    return Slot();
}

} // namespace Quillmoor::Utilities
