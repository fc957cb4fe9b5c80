// Declaration that a system class is created at start-up when the scene lacks it; abstract
// classes are skipped.
//
// C++ cannot list a class's subclasses, so this is the one declaration that is not inherited:
// each class states it with a registration object next to its definition, at namespace scope,
//     inline const Bramblekit::Core::ECS::RegisterAutomatically<ESGravity> ES_GRAVITY_REGISTRATION;
// (inside a system class the name RegisterAutomatically is BaseSystem's routine).
#pragma once

#include <type_traits>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

#include "framework/core/ecs/AutomaticSystems.h"
#include "framework/core/ecs/BaseSystem.h"

namespace Bramblekit::Core::ECS {

template <class S> class RegisterAutomatically {
    static_assert(std::is_base_of_v<BaseSystem, S>, "only systems register automatically");

public:
    RegisterAutomatically() {
        if constexpr (!std::is_abstract_v<S>) {
            AutomaticSystems::Add({Engine::TypeName::Id<S>(), &Engine::TypeName::Full<S>,
                                   [](Engine::SceneObject& object) { object.AddComponent<S>(); }});
        }
    }
};

} // namespace Bramblekit::Core::ECS
