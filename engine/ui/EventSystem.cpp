/*
 * Queues raw pointer input and, in the Input phase, turns it into handler calls on scene objects.
 * Dispatch routes each entry to Press, Move, Hover or Release by its kind and by whether that
 * pointer is already pressed. Those four raycast, keep their state in the pointer's slot and share
 * UpdateEnter, which pairs enter with exit through `pointerEnter`. Press, Move and Release call
 * the target's handlers first and the watchers' through Notify second. RaycastTopMost relies on
 * the raycaster list staying in descending priority.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PassThroughGraphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

EventSystem::EventSystem() {
    // The list points at this object's own member, so a member-wise copy would still refer to the
    // original's raycaster.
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
    // Inserting before the first strictly lower priority keeps the list descending and equal ones
    // in the order added: a new 5 joining 10, 5, 0 goes third.
    auto after = std::find_if(_raycasters.begin(), _raycasters.end(), [&raycaster](const IPointerRaycaster* other) {
        return other->SortPriority() < raycaster.SortPriority();
    });
    _raycasters.insert(after, &raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase(_raycasters, &raycaster);
}

RaycastResult EventSystem::RaycastTopMost(glm::vec2 screenPoint) {
    // Raised before any raycaster runs, so one that reads RaycastSerial during this query sees a
    // number different from the last query's.
    ++_raycastSerial;
    _results.clear();
    for (size_t i = 0; i < _raycasters.size(); ++i) {
        const int priority = _raycasters[i]->SortPriority();
        // Raycasters are sorted by priority: once a higher one has hit, the lower ones are hidden.
        if (!_results.empty() && priority < _results.front().sortPriority) {
            break;
        }
        const size_t first = _results.size();
        _raycasters[i]->Raycast(screenPoint, _results);
        // The ranking below uses the raycaster's own priority, whatever it wrote into its results.
        for (size_t k = first; k < _results.size(); ++k) {
            _results[k].sortPriority = priority;
        }
        // Invalid hits must go before the next turn of the loop: a leftover one would make the
        // list non-empty and hide the lower priorities.
        std::erase_if(_results, [](const RaycastResult& result) { return !result.IsValid(); });
    }
    const RaycastResult* best = nullptr;
    for (const RaycastResult& result : _results) {
        // Priority decides first, then greater depth, then shorter distance, so depth 4 at
        // distance 9 beats depth 3 at distance 1. On a full tie the earlier result stays.
        if (!best || result.sortPriority > best->sortPriority ||
            (result.sortPriority == best->sortPriority &&
             (result.depth > best->depth || (result.depth == best->depth && result.distance < best->distance)))) {
            best = &result;
        }
    }
    return best ? *best : RaycastResult{};
}

void EventSystem::AddPassThrough(PassThroughGraphic& graphic) {
    _passThrough.push_back(&graphic);
}

void EventSystem::RemovePassThrough(PassThroughGraphic& graphic) {
    std::erase(_passThrough, &graphic);
}

void EventSystem::SetSelected(SceneObject* object) {
    // Cleared ahead of the early return, so selecting the already focused object again still hides
    // its mark.
    _focusVisible = false;
    if (object == _selected.Get()) {
        return;
    }
    SceneObject* previous = _selected.Get();
    // Stored before either handler runs, so GetSelected already returns the new object inside
    // OnDeselect.
    _selected = Ref<SceneObject>(object);
    ExecuteEvents::ExecuteCall<IDeselectHandler>(previous, &IDeselectHandler::OnDeselect);
    ExecuteEvents::ExecuteCall<ISelectHandler>(_selected.Get(), &ISelectHandler::OnSelect);
}

void EventSystem::SetFocus(SceneObject* object) {
    SetSelected(object);
    // Has to follow SetSelected, which lowers the flag; a null object leaves it lowered.
    _focusVisible = object != nullptr;
}

void EventSystem::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::Input) {
        return;
    }
    // `_dispatching` was emptied at the end of the last pass, so handlers queue into a separate
    // vector and cannot reallocate the one being walked.
    std::swap(_queue, _dispatching);
    for (const RawInput& input : _dispatching) {
        Dispatch(input);
    }
    _dispatching.clear();
}

// Drops the selection directly rather than through SetSelected, so no deselect handler is called.
// The raycasters stay registered.
void EventSystem::OnQuit() {
    _queue.clear();
    _pointers.clear();
    _passThrough.clear();
    _selected = Ref<SceneObject>();
    _focusVisible = false;
}

void EventSystem::Dispatch(const RawInput& input) {
    if (input.kind == InputKind::Down) {
        Press(input.pointerId, input.position);
        return;
    }
    Pointer* pointer = FindPressed(input.pointerId);
    if (!pointer) {
        // Without a press, a mouse move is a hover; any other move or release ends here.
        if (input.kind == InputKind::Move && input.pointerId == MOUSE_POINTER_ID) {
            Hover(input.position);
        }
        return; // a touch that is not tracked
    }
    if (input.kind == InputKind::Move) {
        Move(*pointer, input.position);
    } else {
        Release(*pointer, input.position);
    }
}

void EventSystem::Press(int pointerId, glm::vec2 position) {
    const bool anotherPressed =
        std::any_of(_pointers.begin(), _pointers.end(), [](const Pointer& p) { return p.pressed; });
    // A second down for a pressed pointer is ignored. A finger refused because multi-touch is off
    // gets no pressed slot, so Dispatch drops its later moves and release too.
    if (FindPressed(pointerId) || (anotherPressed && !Application::MultiTouchEnabled())) {
        return;
    }
    Pointer& pointer = SlotFor(pointerId);
    pointer.pressed = true;
    pointer.hovering = false;
    PointerEventData& data = pointer.data;
    // Carried across the reset so that UpdateEnter knows what the mouse was hovering: pressing
    // that same object sends no second enter, and leaving it still sends the exit.
    const Ref<SceneObject> entered = data.pointerEnter;
    data = PointerEventData{};
    data.pointerEnter = entered;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pointerPressRaycast = RaycastTopMost(position);
    data.pointerCurrentRaycast = data.pointerPressRaycast;
    // Collected before any handler runs and kept until release, so a graphic registered by a down
    // handler sees nothing of this press.
    CollectWatchers(pointer);

    SceneObject* hit = data.pointerPressRaycast.object.Get();
    SceneObject* downTarget = ExecuteEvents::FindHandler<IPointerDownHandler>(hit);
    // An object that takes clicks but not presses still owns the press, so its click can come.
    data.pointerPress = downTarget ? downTarget : ExecuteEvents::FindHandler<IPointerClickHandler>(hit);
    // Looked up apart from the press target, so a clickable child can own the press while its
    // draggable parent receives the drag.
    data.pointerDrag = ExecuteEvents::FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    // Runs before the down handler so that a selection made there survives. A press on nothing
    // leaves `pointerPress` null and clears the selection as well.
    if (_selected && _selected.Get() != data.pointerPress.Get()) {
        SetSelected(nullptr);
    }
    ExecuteEvents::Execute<IPointerDownHandler>(downTarget, data, &IPointerDownHandler::OnPointerDown);
    Notify<IPointerDownHandler>(pointer, &IPointerDownHandler::OnPointerDown);
    // After the press: a touch goes straight to pressed, without passing through hovered.
    UpdateEnter(data, hit);
}

void EventSystem::Move(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.data;
    if (position == data.position) {
        return;
    }
    data.delta = position - data.position;
    data.position = position;
    UpdateEnter(data, RaycastTopMost(position).object.Get());
    // Tested before the threshold, so the move that starts a drag sends only begin drag and the
    // next one sends the first drag. After a press at x = 100, a move to 110 is not enough, but
    // 111 is.
    if (data.dragging) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
        Notify<IDragHandler>(pointer, &IDragHandler::OnDrag);
    } else if (glm::distance(position, data.pressPosition) > DRAG_THRESHOLD) {
        // Set even when no drag handler was found: Execute skips a null target, while the watchers
        // still get their drag events.
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        Notify<IBeginDragHandler>(pointer, &IBeginDragHandler::OnBeginDrag);
    }
}

void EventSystem::Hover(glm::vec2 position) {
    Pointer& pointer = SlotFor(MOUSE_POINTER_ID);
    // Reserves the slot for the mouse, so SlotFor finds it again on the next hover and on the
    // press.
    pointer.hovering = true;
    pointer.data.pointerId = MOUSE_POINTER_ID;
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    UpdateEnter(pointer.data, RaycastTopMost(position).object.Get());
}

void EventSystem::Release(Pointer& pointer, glm::vec2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = RaycastTopMost(position);
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    Notify<IPointerUpHandler>(pointer, &IPointerUpHandler::OnPointerUp);
    // Looked up after the up handlers ran: they may have removed what is under the pointer.
    SceneObject* releasedOver =
        ExecuteEvents::FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object.Get());
    // The first test keeps two nulls from counting as a match. An object that took the press
    // without handling clicks never equals `releasedOver`, so it gets no click.
    if (data.pointerPress && releasedOver == data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerClickHandler>(releasedOver, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        Notify<IEndDragHandler>(pointer, &IEndDragHandler::OnEndDrag);
    }
    const bool mouse = data.pointerId == MOUSE_POINTER_ID;
    // A lifted touch leaves what it was on; the mouse stays over it.
    UpdateEnter(data, mouse ? data.pointerCurrentRaycast.object.Get() : nullptr);
    const Ref<SceneObject> entered = data.pointerEnter;
    // With both flags false, a touch's slot is free for reuse; the mouse's stays taken through
    // `hovering`.
    pointer.pressed = false;
    pointer.hovering = mouse;
    pointer.watchers.clear();
    data = PointerEventData{};
    data.pointerId = pointer.hovering ? MOUSE_POINTER_ID : 0;
    data.position = position;
    data.pointerEnter = entered;
}

void EventSystem::UpdateEnter(PointerEventData& data, SceneObject* hit) {
    // Resolving the hit to its nearest enter or exit handler means that moving between children of
    // one such object sends nothing.
    SceneObject* target = ExecuteEvents::FindHandler<IPointerEnterHandler, IPointerExitHandler>(hit);
    if (target == data.pointerEnter.Get()) {
        return;
    }
    SceneObject* previous = data.pointerEnter.Get();
    data.pointerEnter = Ref<SceneObject>(target);
    ExecuteEvents::Execute<IPointerExitHandler>(previous, data, &IPointerExitHandler::OnPointerExit);
    // Read back through the reference because the exit handler may have destroyed the new target.
    ExecuteEvents::Execute<IPointerEnterHandler>(data.pointerEnter.Get(), data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::CollectWatchers(Pointer& pointer) {
    pointer.watchers.clear();
    for (const PassThroughGraphic* graphic : _passThrough) {
        if (graphic->Sees(pointer.data.position)) {
            // Held by reference to the scene object, so a watcher destroyed during the press
            // becomes null and Notify's Execute skips it.
            pointer.watchers.emplace_back(&graphic->GetSceneObject());
        }
    }
}

template <class Handler> void EventSystem::Notify(Pointer& pointer, void (Handler::*method)(PointerEventData&)) {
    // Indexed, and by copy of the data: a watcher's handler may press again or change the list.
    for (size_t i = 0; i < pointer.watchers.size(); ++i) {
        // Made anew for each watcher, so what one writes into the event reaches neither the next
        // one nor the pointer's state.
        PointerEventData copy = pointer.data;
        ExecuteEvents::Execute<Handler>(pointer.watchers[i].Get(), copy, method);
    }
}

EventSystem::Pointer* EventSystem::FindPressed(int pointerId) {
    // The id alone is not enough: a slot freed by a touch holds id 0, which is also a valid touch
    // id.
    auto found = std::find_if(_pointers.begin(), _pointers.end(),
                              [pointerId](const Pointer& p) { return p.pressed && p.data.pointerId == pointerId; });
    return found != _pointers.end() ? &*found : nullptr;
}

EventSystem::Pointer& EventSystem::SlotFor(int pointerId) {
    // The hovering mouse keeps its slot (and the object it is over) when it goes down.
    auto found = std::find_if(_pointers.begin(), _pointers.end(),
                              [pointerId](const Pointer& p) { return p.hovering && p.data.pointerId == pointerId; });
    if (found == _pointers.end()) {
        found = std::find_if(_pointers.begin(), _pointers.end(),
                             [](const Pointer& p) { return !p.pressed && !p.hovering; });
    }
    // Growing the vector may move every slot, so no Pointer reference may be held across this
    // call.
    return found != _pointers.end() ? *found : _pointers.emplace_back();
}

} // namespace Engine
