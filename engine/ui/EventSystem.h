// Turns raw pointer input (mouse and touches) into pointer events on scene objects. The backend
// or a test queues presses, moves and releases; they are dispatched in order at the start of the
// next frame (LoopPhase::Input). Per pointer:
//   down        on the top-most hit (raycasters by priority, then nearest),
//   begin drag  once the pointer is more than DRAG_THRESHOLD pixels from where it went down,
//               carrying the movement since its previous event in `delta`,
//   drag        on every later move,
//   on release: up, then click (when released over the object that took the press, also after
//               a drag), then end drag.
// Enter and exit follow the object under the pointer: the mouse sends them while it hovers, a
// touch enters on its press and exits when lifted. A press selects nothing by itself: it clears
// the selection when it lands on another object, and a button selects itself. Pass-through
// graphics under a press see that pointer's events as well, after the object that took them.
// With multi-touch switched off only the first pointer down is tracked until it is released.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/RuntimeModule.h"
#include "engine/ui/IPointerRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class PassThroughGraphic;

class EventSystem final : public RuntimeModule {
public:
    static constexpr float DRAG_THRESHOLD = 10.f;
    /// The pointer id the desktop backend gives the left mouse button; touches count from 0.
    static constexpr int MOUSE_POINTER_ID = -1;

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The runtime's event system, created on first use.
    static EventSystem& Current();

    /// Queue raw input; positions are screen pixels with the origin at the bottom-left.
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);

    /// Raycasters are asked in order of priority (highest first, equal ones in the order added).
    void AddRaycaster(IPointerRaycaster& raycaster);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    /// The built-in raycaster over physics colliders, always registered.
    PhysicsRaycaster& GetPhysicsRaycaster() { return _physicsRaycaster; }

    /// The top-most hit under `screenPoint`; an invalid result when nothing is there. A
    /// raycaster of lower priority is asked only when none above it found anything.
    RaycastResult RaycastTopMost(glm::vec2 screenPoint);
    /// Counts RaycastTopMost calls, so raycasters can share work done for one of them.
    std::uint64_t RaycastSerial() const { return _raycastSerial; }

    /// Pass-through graphics see the events of every press on them and never block them.
    void AddPassThrough(PassThroughGraphic& graphic);
    void RemovePassThrough(PassThroughGraphic& graphic);

    /// The selected object (the button pressed last), or null.
    SceneObject* GetSelected() const { return _selected.Get(); }
    /// Deselects the old object and selects `object` (null: nothing), each told through its handlers.
    /// A selection made this way (a pointer's) shows no focus mark.
    void SetSelected(SceneObject* object);
    /// Selects `object` as the keyboard's (or a controller's) focus, which shows its mark.
    void SetFocus(SceneObject* object);
    /// Whether the selection is a focus that shows: set by SetFocus, gone with the next SetSelected.
    bool IsFocusVisible() const { return _focusVisible && _selected; }

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::EventSystem; }

    void OnPhase(LoopPhase phase) override;
    void OnQuit() override;

private:
    enum class InputKind { Down, Move, Up };
    struct RawInput {
        InputKind kind;
        int pointerId;
        glm::vec2 position;
    };
    struct Pointer {
        bool pressed = false;
        bool hovering = false; // the mouse, up, over the screen
        PointerEventData data;
        std::vector<Ref<SceneObject>> watchers; // pass-through graphics under the press
    };

    void Dispatch(const RawInput& input);
    void Press(int pointerId, glm::vec2 position);
    void Move(Pointer& pointer, glm::vec2 position);
    void Hover(glm::vec2 position);
    void Release(Pointer& pointer, glm::vec2 position);
    /// Sends exit to the object the pointer was over and enter to the one under `hit`.
    void UpdateEnter(PointerEventData& data, SceneObject* hit);
    void CollectWatchers(Pointer& pointer);
    template <class Handler> void Notify(Pointer& pointer, void (Handler::*method)(PointerEventData&));
    Pointer* FindPressed(int pointerId);
    Pointer& SlotFor(int pointerId);

    PhysicsRaycaster _physicsRaycaster;
    std::vector<IPointerRaycaster*> _raycasters;
    // Input queued now waits in `_queue`; the frame dispatches `_dispatching`, so input queued by
    // a handler goes to the next frame. Both keep their capacity: a steady frame allocates nothing.
    std::vector<RawInput> _queue;
    std::vector<RawInput> _dispatching;
    std::vector<Pointer> _pointers;
    std::vector<RaycastResult> _results;
    std::vector<PassThroughGraphic*> _passThrough;
    Ref<SceneObject> _selected;
    bool _focusVisible = false;
    std::uint64_t _raycastSerial = 0;
};

} // namespace Engine
