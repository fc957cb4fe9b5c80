/*
 * Moves keyboard or controller focus between buttons by their position on screen. Focusable
 * gathers the usable buttons in reading order, Next steps through that order with wrap-around, and
 * Toward picks a neighbour in an arrow's direction. Submit then activates a button by sending it a
 * click. Nothing is stored between calls, so callers hold the list and the current button.
 */
#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec2.hpp>

#include "engine/core/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

namespace {

// Centres closer than this, in screen pixels, count as one row (or one column).
constexpr float SAME_LINE = 1.f;
// How much a step off an arrow's line costs against a step along it: the button straight below
// wins over a nearer one off to the side.
constexpr float OFF_LINE_WEIGHT = 2.f;

glm::vec2 Centre(const Button& button) {
    const RectTransform* rect = button.GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        return glm::vec2(0.f);
    }
    const Rect world = rect->GetWorldRect();
    // A minimum of (100, 200) and a size of (80, 40) give (140, 220).
    return world.Min() + world.Size() * 0.5f;
}

bool ReadsBefore(const Button* a, const Button* b) {
    const glm::vec2 ca = Centre(*a);
    const glm::vec2 cb = Centre(*b);
    // Screen y grows upwards: the higher row reads first.
    if (std::abs(ca.y - cb.y) > SAME_LINE) {
        // Rows at y 500 and 500.5 count as one and are ordered by x instead.
        return ca.y > cb.y;
    }
    return ca.x < cb.x;
}

glm::vec2 AxisOf(FocusNavigation::Direction direction) {
    switch (direction) {
    case FocusNavigation::Direction::Left:
        return {-1.f, 0.f};
    case FocusNavigation::Direction::Right:
        return {1.f, 0.f};
    case FocusNavigation::Direction::Up:
        return {0.f, 1.f};
    case FocusNavigation::Direction::Down:
        break;
    }
    return {0.f, -1.f};
}

} // namespace

std::vector<Button*> FocusNavigation::Focusable(const std::vector<const SceneObject*>& roots) {
    std::vector<Button*> buttons;
    for (const SceneObject* root : roots) {
        for (Button* button : root->GetComponentsInChildren<Button>()) {
            if (button->IsActiveAndEnabled() && button->IsEffectivelyInteractable()) {
                buttons.push_back(button);
            }
        }
    }
    // Stable, so buttons with the same centre keep the order in which they were gathered.
    std::stable_sort(buttons.begin(), buttons.end(), ReadsBefore);
    return buttons;
}

Button* FocusNavigation::Next(const std::vector<Button*>& order, const Button* current, int step) {
    if (order.empty()) {
        return nullptr;
    }
    const auto found = std::find(order.begin(), order.end(), current);
    // With no current button in the list, stepping forward enters at the first and stepping back
    // at the last.
    if (found == order.end()) {
        return step >= 0 ? order.front() : order.back();
    }
    const int count = static_cast<int>(order.size());
    const int index = static_cast<int>(found - order.begin());
    // The remainder of a negative number is negative in C++, hence the added count: from index 0
    // of 5, step -1 gives -1, then 4.
    return order[static_cast<size_t>(((index + step) % count + count) % count)];
}

Button* FocusNavigation::Toward(const std::vector<Button*>& buttons, const Button& current, Direction direction) {
    const glm::vec2 from = Centre(current);
    const glm::vec2 axis = AxisOf(direction);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* candidate : buttons) {
        const glm::vec2 offset = Centre(*candidate) - from;
        const float along = offset.x * axis.x + offset.y * axis.y;
        // `along` is the distance in the arrow's direction, so buttons behind or level with the
        // current one are passed over.
        if (candidate == &current || along <= SAME_LINE) {
            continue;
        }
        const float across = std::abs(offset.x * axis.y - offset.y * axis.x);
        // A button 100 straight below scores 100, while one 60 below and 30 to the side scores 60
        // + 2 * 30 = 120 and loses.
        const float score = along + OFF_LINE_WEIGHT * across;
        // Strictly less, so on equal scores the earlier button in the list wins.
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// Calls only the click handlers, without a down or up, and reports the button's centre as the
// pointer position.
void FocusNavigation::Submit(Button& button) {
    PointerEventData data;
    data.position = Centre(button);
    data.pressPosition = data.position;
    data.pointerPress = Ref<SceneObject>(&button.GetSceneObject());
    ExecuteEvents::Execute<IPointerClickHandler>(&button.GetSceneObject(), data, &IPointerClickHandler::OnPointerClick);
}

} // namespace Engine
