// The registry of flow operations: when created it collects every operation on its own scene
// object under its run-time class, and runs them by class on request.
#pragma once

#include <any>
#include <map>

#include "engine/async/AsyncTask.h"
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include "framework/core/operations/OperationBase.h"

namespace Bramblekit::Core::OperationsCore {

class Operations : public Engine::Component {
public:
    /// Runs the registered operation of class T; logs and completes at once when there is none.
    template <class T> static Engine::AsyncTask<> Run() {
        if (OperationBase<>* operation = Find<T>()) {
            co_await operation->Run();
        }
    }
    template <class T> static Engine::AsyncTask<> Run(std::any args) {
        if (OperationBase<>* operation = Find<T>()) {
            co_await operation->Run(std::move(args));
        }
    }

protected:
    void OnCreate() override;

private:
    template <class T> static OperationBase<>* Find() {
        auto found = Registered().find(Engine::TypeName::Id<T>());
        OperationBase<>* operation = found == Registered().end() ? nullptr : found->second.Get();
        if (!operation) {
            Engine::Logger::Error(
                Engine::Format("[Operations]: {0} operation is not registered", Engine::TypeName::Full<T>()));
        }
        return operation;
    }
    static std::map<Engine::TypeId, Engine::Ref<OperationBase<>>>& Registered();
};

} // namespace Bramblekit::Core::OperationsCore
