#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

EventSystem::EventSystem() {
    _raycasters.push_back(&_physicsRaycaster);
    constexpr size_t EXPECTED_INPUT_PER_FRAME = 16;
    _queue.reserve(EXPECTED_INPUT_PER_FRAME);
    _dispatching.reserve(EXPECTED_INPUT_PER_FRAME);
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().Module<EventSystem>();
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    _queue.push_back({InputKind::Down, pointerId, position});
}
void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    _queue.push_back({InputKind::Move, pointerId, position});
}
void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    _queue.push_back({InputKind::Up, pointerId, position});
}

void EventSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    auto after = std::find_if(_raycasters.begin(), _raycasters.end(), [&raycaster](const IPointerRaycaster* other) {
        return other->SortPriority() < raycaster.SortPriority();
    });
    _raycasters.insert(after, &raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase(_raycasters, &raycaster);
}

RaycastResult EventSystem::RaycastTopMost(glm::vec2 screenPoint) {
    _results.clear();
    for (size_t i = 0; i < _raycasters.size(); ++i) {
        const size_t first = _results.size();
        _raycasters[i]->Raycast(screenPoint, _results);
        for (size_t k = first; k < _results.size(); ++k) {
            _results[k].sortPriority = _raycasters[i]->SortPriority();
        }
    }
    const RaycastResult* best = nullptr;
    for (const RaycastResult& result : _results) {
        if (!result.IsValid()) {
            continue;
        }
        if (!best || result.sortPriority > best->sortPriority ||
            (result.sortPriority == best->sortPriority && result.distance < best->distance)) {
            best = &result;
        }
    }
    return best ? *best : RaycastResult{};
}

void EventSystem::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::Input) {
        return;
    }
    std::swap(_queue, _dispatching);
    for (const RawInput& input : _dispatching) {
        Dispatch(input);
    }
    _dispatching.clear();
}

void EventSystem::OnQuit() {
    _queue.clear();
    _pointers.clear();
}

void EventSystem::Dispatch(const RawInput& input) {
    if (input.kind == InputKind::Down) {
        Press(input.pointerId, input.position);
        return;
    }
    Pointer* pointer = FindPressed(input.pointerId);
    if (!pointer) {
        return; // hovering, or a pointer that is not tracked
    }
    if (input.kind == InputKind::Move) {
        Move(pointer->data, input.position);
    } else {
        Release(*pointer, input.position);
    }
}

void EventSystem::Press(int pointerId, glm::vec2 position) {
    const bool anotherPressed =
        std::any_of(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.pressed; });
    if (FindPressed(pointerId) || (anotherPressed && !Application::MultiTouchEnabled())) {
        return;
    }
    Pointer& pointer = FreeSlot();
    pointer.pressed = true;
    PointerEventData& data = pointer.data;
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerPressRaycast = RaycastTopMost(position);
    data.pointerCurrentRaycast = data.pointerPressRaycast;

    SceneObject* hit = data.pointerPressRaycast.object.Get();
    SceneObject* downTarget = ExecuteEvents::FindHandler<IPointerDownHandler>(hit);
    // An object that takes clicks but not presses still owns the press, so its click can come.
    data.pointerPress = downTarget ? downTarget : ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
    data.pointerDrag = ExecuteEvents::FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    ExecuteEvents::Execute<IPointerDownHandler>(downTarget, data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(PointerEventData& data, glm::vec2 position) {
    if (position == data.position) {
        return;
    }
    data.delta = position - data.position;
    data.position = position;
    if (data.dragging) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    } else if (glm::distance(position, data.pressPosition) > DRAG_THRESHOLD) {
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
    }
}

void EventSystem::Release(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = RaycastTopMost(position);
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    // Looked up after the up handlers ran: they may have removed what is under the pointer.
    SceneObject* releasedOver =
        ExecuteEvents::FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object.Get());
    if (data.pointerPress && releasedOver == data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerClickHandler>(releasedOver, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    pointer.pressed = false;
    data = PointerEventData{};
}

EventSystem::Pointer* EventSystem::FindPressed(int pointerId) {
    auto found = std::find_if(_pointers.begin(), _pointers.end(),
                              [pointerId](const Pointer& p) { return p.pressed && p.data.pointerId == pointerId; });
    return found != _pointers.end() ? &*found : nullptr;
}

EventSystem::Pointer& EventSystem::FreeSlot() {
    auto found = std::find_if(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return !p.pressed; });
    return found != _pointers.end() ? *found : _pointers.emplace_back();
}

} // namespace Engine
