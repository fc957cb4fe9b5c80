// The component classes an entity system asks for, as a list of type identities in the order
// they were declared. Archetypes are keyed by the identity of these list objects, so the world
// holds them by shared pointer: a key can never be freed and reused while its archetype exists.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/TypeName.h"

namespace Bramblekit::Core::ECS {

using ComponentTypes = std::vector<Engine::TypeId>;
using ComponentTypesHandle = std::shared_ptr<const ComponentTypes>;

/// The type identities of `Components...`, in order.
template <class... Components> ComponentTypes ComponentTypesOf() {
    return {Engine::TypeName::Id<Components>()...};
}

} // namespace Bramblekit::Core::ECS
