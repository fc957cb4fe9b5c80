/*
 * Keeps callbacks by event type and runs the matching ones for each pointer event. Changes made
 * during a run are deferred: additions wait in `_added`, removals are only flagged, and Compact
 * applies both once `_running` is back to 0.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void EventTrigger::AddEntry(PointerEventType type, Callback callback) {
    if (callback) {
        (_running > 0 ? _added : _entries).push_back({type, std::move(callback), false});
    }
}

void EventTrigger::RemoveEntries(PointerEventType type) {
    MarkRemoved(type);
}

void EventTrigger::ClearEntries() {
    MarkRemoved(std::nullopt);
}

// Entries are only marked, so a callback that is running stays alive until it returns.
void EventTrigger::MarkRemoved(std::optional<PointerEventType> type) {
    // Covers the waiting list too, so an entry added and then removed within one callback never
    // runs.
    for (auto* list : {&_entries, &_added}) {
        for (Entry& entry : *list) {
            entry.removed = entry.removed || !type || entry.type == *type;
        }
    }
    Compact();
}

size_t EventTrigger::EntryCount() const {
    auto live = [](const Entry& e) { return !e.removed; };
    return size_t(std::count_if(_entries.begin(), _entries.end(), live) +
                  std::count_if(_added.begin(), _added.end(), live));
}

size_t EventTrigger::EntryCount(PointerEventType type) const {
    auto live = [type](const Entry& e) { return !e.removed && e.type == type; };
    return size_t(std::count_if(_entries.begin(), _entries.end(), live) +
                  std::count_if(_added.begin(), _added.end(), live));
}

void EventTrigger::Invoke(PointerEventType type, PointerEventData& eventData) {
    // Turns null if a callback destroys this trigger, after which no member may be touched, not
    // even the counter.
    const Ref<Component> self(this);
    ++_running;
    for (size_t i = 0; i < _entries.size() && self; ++i) {
        if (!_entries[i].removed && _entries[i].type == type) {
            _entries[i].callback(eventData);
        }
    }
    if (self) {
        --_running;
        Compact();
    }
}

void EventTrigger::Compact() {
    // A callback can cause a nested Invoke; when that one ends the count drops from 2 to 1, and
    // the outer loop still needs its entries in place.
    if (_running > 0) {
        return;
    }
    std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    std::erase_if(_added, [](const Entry& e) { return e.removed; });
    std::move(_added.begin(), _added.end(), std::back_inserter(_entries));
    _added.clear();
}

} // namespace Engine
