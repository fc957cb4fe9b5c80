#include "framework/core/ecs/AutomaticSystems.h"

#include <algorithm>

namespace Bramblekit::Core::ECS {

void AutomaticSystems::Add(const Entry& entry) {
    std::vector<Entry>& list = List();
    const bool listed = std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.type == entry.type; });
    if (!listed) {
        list.push_back(entry);
    }
}

std::vector<AutomaticSystems::Entry>& AutomaticSystems::List() {
    // A function-local list: registrations run during static initialisation, in any order.
    static std::vector<Entry> list;
    return list;
}

} // namespace Bramblekit::Core::ECS
