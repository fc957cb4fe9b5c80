/*
 * Flattens the scenes' canvases into one list of graphics in draw order. Rebuild gathers the
 * outermost canvases with CollectRoots, sorts them, then walks each tree with Visit, which passes
 * canvas and group state down. The list holds plain pointers into the scene, so it describes the
 * scene only as of the last walk.
 */
#include "engine/ui/UiFrame.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

UiFrame& UiFrame::Current() {
    return Runtime::Current().Module<UiFrame>();
}

void UiFrame::RebuildFor(Runtime& runtime, std::uint64_t serial) {
    // The _built test makes the first call walk even for serial 0, which _serial starts with, and
    // makes a call after OnQuit walk again.
    if (_built && serial == _serial) {
        return;
    }
    _serial = serial;
    Rebuild(runtime);
}

void UiFrame::Rebuild(Runtime& runtime) {
    _built = true;
    _roots.clear();
    _elements.clear();
    for (const Scene* scene : {&runtime.Scenes().GetActiveScene(), &runtime.Scenes().GetPersistentScene()}) {
        for (SceneObject* root : scene->GetRootObjects()) {
            CollectRoots(*root);
        }
    }
    // Insertion sort: stable, in place (std::stable_sort takes a buffer), and there are few roots.
    for (size_t i = 1; i < _roots.size(); ++i) {
        // The strict comparison keeps equal canvases in the order they were collected: orders 1,
        // 0, 1 become 0, 1, 1 with the two ones unswapped.
        for (size_t k = i; k > 0 && _roots[k - 1]->GetSortOrder() > _roots[k]->GetSortOrder(); --k) {
            std::swap(_roots[k - 1], _roots[k]);
        }
    }
    for (Canvas* root : _roots) {
        Visit(root->GetSceneObject(), Walk{root, 1.f, true, true});
    }
}

void UiFrame::OnQuit() {
    _roots.clear();
    _elements.clear();
    _built = false;
}

void UiFrame::CollectRoots(SceneObject& object) {
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) {
            _roots.push_back(canvas);
        }
        return; // the subtree belongs to this canvas, drawn or not
    }
    for (SceneObject* child : object.GetChildren()) {
        CollectRoots(*child);
    }
}

// The walk is taken by value, so what an object changes reaches its descendants but not its
// siblings.
void UiFrame::Visit(SceneObject& object, Walk walk) {
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) {
            return;
        }
        walk.canvas = canvas;
    }
    const RectTransform* rect = object.GetRectTransform();
    // Components are walked in place: GetComponents would allocate a list per object and frame.
    for (const auto& component : object.GetAllComponents()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group && group->IsAlive() && group->IsActiveAndEnabled()) {
            // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. The two flags, once
            // false, stay false below.
            walk.alpha *= group->GetAlpha();
            walk.blocksRaycasts = walk.blocksRaycasts && group->GetBlocksRaycasts();
            walk.interactable = walk.interactable && group->GetInteractable();
        }
    }
    // A second pass, so that a group affects the graphics of its own object even when it comes
    // later in the component list.
    for (const auto& component : object.GetAllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (rect && graphic && graphic->IsAlive() && graphic->IsActiveAndEnabled()) {
            const Rect local = rect->GetRect();
            const Rect screen = rect->GetWorldRect();
            // A graphic 100 units high covering 250 pixels has scale 2.5; a zero height falls back
            // to 1 to avoid dividing by zero.
            const float scale = local.height != 0.f ? screen.height / local.height : 1.f;
            _elements.push_back(
                {graphic, walk.canvas, screen, walk.alpha, scale, walk.blocksRaycasts, walk.interactable});
        }
    }
    for (SceneObject* child : object.GetChildren()) {
        Visit(*child, walk);
    }
}

} // namespace Engine
