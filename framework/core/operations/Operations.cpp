#include "framework/core/operations/Operations.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/StaticState.h"

namespace Bramblekit::Core::OperationsCore {

std::map<Engine::TypeId, Engine::Ref<OperationBase<>>>& Operations::Registered() {
    static std::map<Engine::TypeId, Engine::Ref<OperationBase<>>> registered;
    static const bool resetRegistered = Engine::StaticState::OnReset([] { registered.clear(); });
    (void)resetRegistered;
    return registered;
}

void Operations::OnCreate() {
    auto& registered = Registered();
    for (OperationBase<>* operation : GetSceneObject().GetComponents<OperationBase<>>()) {
        Engine::TypeId type(typeid(*operation));
        auto found = registered.find(type);
        // An entry whose operation was destroyed (its scene unloaded) gives way to the new one;
        // a live one is a second operation of the same class.
        if (found != registered.end() && found->second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        Engine::TypeName::Full(type));
        }
        registered[type] = Engine::Ref<OperationBase<>>(operation);
    }
}

} // namespace Bramblekit::Core::OperationsCore
