// Flow step awaited at a fixed point of the game flow; it has no work of its own and completes
// at once, leaving a place to hook work in later.
#pragma once

#include "framework/core/operations/OperationBase.h"

namespace Quillmoor::AppOperations {

class PreloadOperation final : public Bramblekit::Core::OperationsCore::OperationBase<> {};

} // namespace Quillmoor::AppOperations
