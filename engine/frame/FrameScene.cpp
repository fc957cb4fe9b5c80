/*
 * Fills the frame's draw lists by recursion. `Refill` empties them and starts `Visit` at each root
 * with alpha 1 and no canvas; each visit appends to the shared lists, then hands its alpha and
 * canvas flag down to the children. The lists hold plain pointers into the scenes, so they are
 * good only while those components live.
 */
#include "engine/frame/FrameScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

namespace {
// The result tells whether the type matched, not whether the component was added, so a disabled
// one also ends the caller's chain of tests.
template <class T> bool AddIfRunning(const Component& component, std::vector<const T*>& out) {
    const auto* typed = dynamic_cast<const T*>(&component);
    if (typed && typed->IsActiveAndEnabled()) {
        out.push_back(typed);
    }
    return typed != nullptr;
}
} // namespace

FrameScene FrameScene::Collect(Runtime& runtime) {
    FrameScene scene;
    scene.Refill(runtime);
    return scene;
}

void FrameScene::Refill(Runtime& runtime) {
    renderers.clear();
    lights.clear();
    particles.clear();
    labels.clear();
    for (const Scene* source : {&runtime.Scenes().GetActiveScene(), &runtime.Scenes().GetPersistentScene()}) {
        for (const SceneObject* root : source->GetRootObjects()) {
            Visit(*root, 1.f, false);
        }
    }
}

void FrameScene::Visit(const SceneObject& object, float alpha, bool onCanvas) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    // One walk over the components. The object's own canvas groups and canvas count for its
    // labels wherever they sit in the list, so its labels get their alpha after the walk.
    const size_t firstLabel = labels.size();
    float ownAlpha = 1.f;
    for (const auto& owned : object.GetAllComponents()) {
        const Component& component = *owned;
        if (!component.IsAlive() || AddIfRunning(component, renderers) || AddIfRunning(component, lights) ||
            AddIfRunning(component, particles)) {
            continue;
        }
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            ownAlpha *= group->IsActiveAndEnabled() ? group->GetAlpha() : 1.f;
        } else if (dynamic_cast<const Canvas*>(&component)) {
            onCanvas = true;
        } else if (const auto* label = dynamic_cast<const Label*>(&component); label && label->IsActiveAndEnabled()) {
            labels.push_back({label, 1.f});
        }
    }
    // Under a parent alpha of 0.5, an object with groups of 0.5 and 0.8 passes on 0.2.
    alpha *= ownAlpha;
    // Drops this object's labels only: earlier objects' lie before `firstLabel`, and the children
    // have not been visited yet.
    if (onCanvas || !object.GetRectTransform()) {
        labels.resize(firstLabel);
    }
    for (size_t i = firstLabel; i < labels.size(); ++i) {
        labels[i].alpha = alpha;
    }
    for (const SceneObject* child : object.GetChildren()) {
        Visit(*child, alpha, onCanvas);
    }
}

} // namespace Engine
