/*
 * Gathers what a frame draws by walking the active and the persistent scene, parents before
 * children, into flat lists of enabled components. Alpha and canvas membership are passed down by
 * value, so they reach an object's descendants but not its siblings. The lists borrow their
 * pointers and must not outlive the components.
 */
#include "backends/sdl_gl/FrameScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Backends::SdlGl {

namespace {
template <class T> void AddEnabled(const Engine::SceneObject& object, std::vector<const T*>& out) {
    for (const T* component : object.GetComponents<T>()) {
        if (component->IsActiveAndEnabled()) {
            out.push_back(component);
        }
    }
}
} // namespace

FrameScene FrameScene::Collect(Engine::Runtime& runtime) {
    FrameScene scene;
    for (const Engine::Scene* source : {&runtime.Scenes().GetActiveScene(), &runtime.Scenes().GetPersistentScene()}) {
        for (const Engine::SceneObject* root : source->GetRootObjects()) {
            scene.Visit(*root, 1.f, false);
        }
    }
    return scene;
}

void FrameScene::Visit(const Engine::SceneObject& object, float alpha, bool onCanvas) {
    // Returning here leaves out the whole subtree.
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    for (const Engine::CanvasGroup* group : object.GetComponents<Engine::CanvasGroup>()) {
        if (group->IsActiveAndEnabled()) {
            // Nested groups multiply: 0.5 within 0.5 gives labels an alpha of 0.25.
            alpha *= group->GetAlpha();
        }
    }
    // Once true it stays true further down, so labels at any depth below a canvas are not
    // collected.
    onCanvas = onCanvas || object.GetComponent<Engine::Canvas>() != nullptr;
    AddEnabled(object, renderers);
    AddEnabled(object, lights);
    AddEnabled(object, particles);
    if (object.GetRectTransform() && !onCanvas) {
        for (const Engine::Label* label : object.GetComponents<Engine::Label>()) {
            if (label->IsActiveAndEnabled()) {
                labels.push_back({label, alpha});
            }
        }
    }
    for (const Engine::SceneObject* child : object.GetChildren()) {
        Visit(*child, alpha, onCanvas);
    }
}

} // namespace Backends::SdlGl
