// The process-wide list of system classes declared with RegisterAutomatically<S>: filled while
// the program starts, read once per run by BaseSystem::RegisterAutomatically(). It describes
// classes, not objects, so a new runtime keeps it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Bramblekit::Core::ECS {

class AutomaticSystems {
public:
    struct Entry {
        Engine::TypeId type;
        const std::string& (*fullName)();
        /// Adds a system of the class to `object`.
        void (*addTo)(Engine::SceneObject& object);
    };

    /// Adds `entry` unless its class is listed already.
    static void Add(const Entry& entry);
    /// In the order the classes were declared.
    static const std::vector<Entry>& Entries() { return List(); }

private:
    static std::vector<Entry>& List();
};

} // namespace Bramblekit::Core::ECS
