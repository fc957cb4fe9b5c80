// The process-wide table of component ids: each ECS component class gets the next free id the
// first time anyone asks for it (0, 1, 2, ... in order of first request). Ids index the bits of
// component masks. The table lives as long as the runtime; a new runtime starts it empty.
#pragma once

#include <unordered_map>

#include "engine/core/TypeName.h"

namespace Bramblekit::Core::ECS {

class EntityComponentIds {
public:
    /// The id of `componentType`, assigning the next one on first request.
    int GetId(Engine::TypeId componentType);
    void Clear() { _ids.clear(); }

private:
    std::unordered_map<Engine::TypeId, int> _ids;
};

} // namespace Bramblekit::Core::ECS
