/*
 * Looks up or assigns an id in one insertion; the map's size beforehand is the next free id.
 */
#include "framework/core/ecs/EntityComponentIds.h"

namespace Bramblekit::Core::ECS {

int EntityComponentIds::GetId(Engine::TypeId componentType) {
    return _ids.try_emplace(componentType, int(_ids.size())).first->second;
}

} // namespace Bramblekit::Core::ECS
