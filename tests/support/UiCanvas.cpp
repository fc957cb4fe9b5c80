/*
 * Builds a root object with the canvas and its raycaster, and places UI objects below it by plain
 * pixel rectangles.
 */
#include "tests/support/UiCanvas.h"

#include "engine/core/RectTransform.h"

namespace Testing {

UiCanvas::UiCanvas(const std::string& name, int sortOrder) : _root(Engine::SceneObject::CreateUI(name)) {
    _root->GetRectTransform()->StretchToParent();
    _canvas = _root->AddComponent<Engine::Canvas>();
    _canvas->SetSortOrder(sortOrder);
    _raycaster = _root->AddComponent<Engine::GraphicRaycaster>();
}

Engine::SceneObject* UiCanvas::Add(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent) const {
    Engine::SceneObject* object = Engine::SceneObject::CreateUI(name, parent ? parent : _root);
    Engine::RectTransform& transform = *object->GetRectTransform();
    // With both anchors and the pivot at the lower left, the anchored position is the rectangle's
    // lower-left corner and the size delta its full size: a rectangle from (10, 20) measuring 100
    // by 50 keeps those figures whatever the parent's size.
    transform.SetAnchorMin(glm::vec2(0.f));
    transform.SetAnchorMax(glm::vec2(0.f));
    transform.SetPivot(glm::vec2(0.f));
    transform.SetAnchoredPosition(rect.Min());
    transform.SetSizeDelta(rect.Size());
    return object;
}

Engine::Image* UiCanvas::AddImage(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent) const {
    return Add(name, rect, parent)->AddComponent<Engine::Image>();
}

} // namespace Testing
