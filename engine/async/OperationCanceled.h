// The failure an await ends with when its cancellation token fires, or when the task it waits for
// was dropped because that task's owner died. A detached task that ends this way is not reported
// as an unhandled failure.
#pragma once

#include <stdexcept>

namespace Engine {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

} // namespace Engine
