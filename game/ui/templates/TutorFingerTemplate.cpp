/*
 * Builds the pointing finger as a small node holding a ring and a hand, and makes the full-screen
 * panel that carries it. The finger hangs directly under the screen and not in a safe area, so its
 * positions count from the screen's own corner.
 */
#include "game/ui/templates/TutorFingerTemplate.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

#include "game/ui/FingerSprites.h"
#include "game/ui/UIPTutorFinger.h"

namespace Quillmoor::UI::Templates {

namespace {

Engine::Image* Picture(const UINode& parent, const char* name, const std::shared_ptr<Engine::Sprite>& sprite,
                       float size, glm::vec2 offset) {
    UINode node = parent.Child(name);
    node.Place(UINode::Anchor::Center, {size, size}, offset);
    auto* image = node.Add<Engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

FingerParts TutorFingerTemplate::BuildFinger(const UINode& parent) {
    UINode finger = parent.Child("FingerRT");
    Engine::RectTransform& rect = *finger.Object().GetRectTransform();
    // Equal anchors pin the node to the parent's lower-left corner and make the size delta its
    // real size. The pivot stays in the middle, as Child left it, so the anchored position is the
    // finger's centre.
    rect.SetAnchorMin(glm::vec2(0.f));
    rect.SetAnchorMax(glm::vec2(0.f));
    rect.SetSizeDelta(glm::vec2(RING_SIZE));
    // Made before the hand so that it is drawn beneath it.
    auto* ring = Picture(finger, "FingerImage2", FingerSprites::PressRing(), RING_SIZE, {0.f, 0.f});
    // Shifts the picture so that the tip lands on the centre: a tip at (0.5, 0.9) would give (0,
    // -0.4 * 240) = (0, -96).
    const glm::vec2 tipFromCentre = (glm::vec2(0.5f) - FingerSprites::HAND_TIP) * HAND_SIZE;
    auto* hand = Picture(finger, "FingerImage1", FingerSprites::Hand(), HAND_SIZE, tipFromCentre);
    // The hand goes before the ring here, the reverse of their creation. Both are image
    // references, so a swap would still compile.
    return FingerParts{Engine::Ref<Engine::SceneObject>(&finger.Object()), Engine::Ref<Engine::Image>(hand),
                       Engine::Ref<Engine::Image>(ring)};
}

Engine::Template TutorFingerTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            screen.Add<UIPTutorFinger>(BuildFinger(screen));
        },
        true);
}

} // namespace Quillmoor::UI::Templates
