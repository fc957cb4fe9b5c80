// Declaration of the components an entity must have enabled to be in an entity system's
// archetype: `OnEntitiesWithComponents::Of<CCube, CWaypoint>()`.
#pragma once

#include "framework/core/ecs/TypeListDeclaration.h"

namespace Bramblekit::Core::ECS {

struct OnEntitiesWithComponents : TypeListDeclaration<OnEntitiesWithComponents> {};

} // namespace Bramblekit::Core::ECS
