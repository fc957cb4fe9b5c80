/*
 * Builds the copy that RootHas inspects; the holder is inactive before instantiation, and the
 * caller must destroy it.
 */
#include "framework/core/ui/UITemplateCheck.h"

namespace Bramblekit::Core::UI {

Engine::SceneObject* UITemplateCheck::BuildInactive(const Engine::Template& prefab) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("UITemplateCheck");
    holder->SetActive(false);
    prefab.Instantiate(holder);
    return holder;
}

} // namespace Bramblekit::Core::UI
