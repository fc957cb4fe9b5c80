// Looks at what a UI template's root carries without bringing the template to life: the template
// is built under an inactive holder, so no callback of its components runs, and the copy is
// destroyed at once.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace Bramblekit::Core::UI {

class UITemplateCheck {
public:
    /// True when the root of `prefab` carries a component of class T (or derived).
    template <class T> static bool RootHas(const Engine::Template& prefab) {
        Engine::SceneObject* holder = BuildInactive(prefab);
        const bool has = holder->GetChild(0)->GetComponent<T>() != nullptr;
        Engine::Object::DestroyImmediate(holder);
        return has;
    }

private:
    /// An inactive holder object with a copy of `prefab` as its only child.
    static Engine::SceneObject* BuildInactive(const Engine::Template& prefab);
};

} // namespace Bramblekit::Core::UI
