/*
 * Reads and writes a finger's opacity, scale and position, resolving the references anew on each
 * call. A piece that disappears in mid-animation therefore turns writes into no-ops and reads into
 * the defaults. Position goes through the rect transform, scale through the object's ordinary
 * transform.
 */
#include "game/ui/FingerParts.h"

#include "engine/core/RectTransform.h"

namespace Quillmoor::UI {

namespace {

void SetImageAlpha(Engine::Image* image, float alpha) {
    if (image) {
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace

Engine::RectTransform* FingerParts::Rect() const {
    Engine::SceneObject* object = finger.Get();
    return object ? object->GetRectTransform() : nullptr;
}

float FingerParts::Alpha() const {
    const Engine::Image* image = image1.Get();
    return image ? image->GetColor().a : 0.f;
}

// Both images receive the same value, so a difference between them is lost: opacities of 0.8 and
// 0.4 both become `alpha`.
void FingerParts::SetAlpha(float alpha) const {
    SetImageAlpha(image1.Get(), alpha);
    SetImageAlpha(image2.Get(), alpha);
}

float FingerParts::Scale() const {
    Engine::SceneObject* object = finger.Get();
    return object ? object->GetTransform().GetLocalScale().x : 1.f;
}

void FingerParts::SetScale(float scale) const {
    if (Engine::SceneObject* object = finger.Get()) {
        object->GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

glm::vec2 FingerParts::Position() const {
    const Engine::RectTransform* rect = Rect();
    return rect ? rect->GetAnchoredPosition() : glm::vec2(0.f);
}

void FingerParts::SetPosition(glm::vec2 anchoredPosition) const {
    if (Engine::RectTransform* rect = Rect()) {
        rect->SetAnchoredPosition(anchoredPosition);
    }
}

} // namespace Quillmoor::UI
