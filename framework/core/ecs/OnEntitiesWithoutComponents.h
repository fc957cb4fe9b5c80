// Declaration of the components an entity must not have enabled to be in an entity system's
// archetype: `OnEntitiesWithoutComponents::Of<CLocked>()`.
#pragma once

#include "framework/core/ecs/TypeListDeclaration.h"

namespace Bramblekit::Core::ECS {

struct OnEntitiesWithoutComponents : TypeListDeclaration<OnEntitiesWithoutComponents> {};

} // namespace Bramblekit::Core::ECS
