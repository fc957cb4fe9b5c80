// Declaration of the systems a system needs in the scene. Nothing in the system lifecycle
// enforces it; `BaseSystem::CheckRequiredSystems()` logs the ones the world lacks.
#pragma once

#include "framework/core/ecs/TypeListDeclaration.h"

namespace Bramblekit::Core::ECS {

struct RequireAnotherSystems : TypeListDeclaration<RequireAnotherSystems> {};

} // namespace Bramblekit::Core::ECS
