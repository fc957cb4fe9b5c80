/*
 * Finds a face's marker by a linear search of Sides, which is keyed by pairs, not by index.
 */
#include "game/components/CRollingCube.h"

namespace Quillmoor::Components {

Engine::SceneObject* CRollingCube::SideMarker(Components::CubeSides side) const {
    for (const auto& [face, marker] : Sides) {
        if (face == side) {
            return marker.Get();
        }
    }
    return nullptr;
}

} // namespace Quillmoor::Components
