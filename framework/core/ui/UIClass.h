// A class of UI objects as the UI manager sorts them: its identity and a test whether a given
// component is of that class or derives from it. The manager's containers are listed by class, and
// an entity goes to the first container whose class it is or derives from.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"

namespace Bramblekit::Core::UI {

class UIClass {
public:
    template <class T> static UIClass Of() {
        return UIClass(Engine::TypeName::Id<T>(),
                       [](const Engine::Component& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    Engine::TypeId Id() const { return _id; }
    /// True when `object`'s run-time class is this class or derives from it.
    bool IsBaseOf(const Engine::Component& object) const { return _isBaseOf(object); }

private:
    UIClass(Engine::TypeId id, std::function<bool(const Engine::Component&)> isBaseOf)
        : _id(id), _isBaseOf(std::move(isBaseOf)) {}

    Engine::TypeId _id;
    std::function<bool(const Engine::Component&)> _isBaseOf;
};

} // namespace Bramblekit::Core::UI
