// A per-object list of pointer event callbacks: entries of (event type, callback) run in the
// order added when the object receives that kind of event. The trigger takes every kind of
// pointer event for its object, so events stop bubbling here. Entries may be added or removed
// from inside a callback: an added entry first runs at the next event, a removed one at once
// stops running.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventType.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    /// Appends an entry; an empty callback adds nothing.
    void AddEntry(PointerEventType type, Callback callback);
    /// Removes every entry of `type`.
    void RemoveEntries(PointerEventType type);
    void ClearEntries();
    size_t EntryCount() const;
    size_t EntryCount(PointerEventType type) const;

    void OnPointerDown(PointerEventData& eventData) override { Invoke(PointerEventType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Invoke(PointerEventType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Invoke(PointerEventType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Invoke(PointerEventType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Invoke(PointerEventType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Invoke(PointerEventType::EndDrag, eventData); }

private:
    struct Entry {
        PointerEventType type;
        Callback callback;
        bool removed;
    };

    void Invoke(PointerEventType type, PointerEventData& eventData);
    /// Marks the entries of `type` (all entries when empty) removed.
    void MarkRemoved(std::optional<PointerEventType> type);
    /// Once no callback runs: drops removed entries and appends the ones added meanwhile.
    void Compact();

    std::vector<Entry> _entries;
    // Entries added while callbacks run: appending to `_entries` then could move the running
    // callback.
    std::vector<Entry> _added;
    int _running = 0;
};

} // namespace Engine
