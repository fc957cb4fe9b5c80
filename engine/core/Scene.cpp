/*
 * Each root records its own slot in the scene's list, so removal checks that slot and nulls it
 * without a search. The next read through Roots() closes the holes.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace Engine {

const std::vector<SceneObject*>& Scene::GetRootObjects() const {
    return Roots();
}

void Scene::AddRoot(SceneObject& root) {
    root._rootSlot = _roots.size();
    _roots.push_back(&root);
}

void Scene::RemoveRoot(SceneObject& root) {
    if (root._rootSlot < _roots.size() && _roots[root._rootSlot] == &root) {
        _roots[root._rootSlot] = nullptr;
        _hasHoles = true;
    }
    root._rootSlot = NOT_LISTED;
}

std::vector<SceneObject*>& Scene::Roots() const {
    if (_hasHoles) {
        std::erase(_roots, nullptr);
        _hasHoles = false;
        // Erasing shifts later roots down: [A, null, C] becomes [A, C], so C's slot must go from 2
        // to 1.
        Renumber();
    }
    return _roots;
}

void Scene::Renumber() const {
    for (size_t slot = 0; slot < _roots.size(); ++slot) {
        _roots[slot]->_rootSlot = slot;
    }
}

} // namespace Engine
