#include "engine/frame/FrameScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

namespace {
template <class T> void AddEnabled(const SceneObject& object, std::vector<const T*>& out) {
    for (const T* component : object.GetComponents<T>()) {
        if (component->IsActiveAndEnabled()) {
            out.push_back(component);
        }
    }
}
} // namespace

FrameScene FrameScene::Collect(Runtime& runtime) {
    FrameScene scene;
    for (const Scene* source : {&runtime.Scenes().GetActiveScene(), &runtime.Scenes().GetPersistentScene()}) {
        for (const SceneObject* root : source->GetRootObjects()) {
            scene.Visit(*root, 1.f, false);
        }
    }
    return scene;
}

void FrameScene::Visit(const SceneObject& object, float alpha, bool onCanvas) {
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsActiveAndEnabled()) {
            alpha *= group->GetAlpha();
        }
    }
    onCanvas = onCanvas || object.GetComponent<Engine::Canvas>() != nullptr;
    AddEnabled(object, renderers);
    AddEnabled(object, lights);
    AddEnabled(object, particles);
    if (object.GetRectTransform() && !onCanvas) {
        for (const Label* label : object.GetComponents<Label>()) {
            if (label->IsActiveAndEnabled()) {
                labels.push_back({label, alpha});
            }
        }
    }
    for (const SceneObject* child : object.GetChildren()) {
        Visit(*child, alpha, onCanvas);
    }
}

} // namespace Engine
