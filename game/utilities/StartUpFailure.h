// Why start-up can no longer finish, once something has made that certain: configuration that is
// missing or was refused, or a start step that failed. A run loop reads it to end a run that would
// otherwise wait on the loading screen for ever. Every new runtime starts with no failure.
#pragma once

#include <optional>
#include <string>

namespace Quillmoor::Utilities {

class StartUpFailure {
public:
    /// Notes `reason`; the first reason of a run is kept, as later ones tend to follow from it.
    static void Report(std::string reason);
    /// The reason start-up cannot finish; nothing while it still may.
    static const std::optional<std::string>& Reason();

private:
    static std::optional<std::string>& Slot();
};

} // namespace Quillmoor::Utilities
