// The framework's name for the engine's four time bases (NORMAL, UNSCALED, FIXED,
// FIXED_UNSCALED), used by CorCol's routines.
#pragma once

#include "engine/core/TimeScaleType.h"

namespace Bramblekit::Utilities {

using TimeScaleType = Engine::TimeScaleType;

} // namespace Bramblekit::Utilities
