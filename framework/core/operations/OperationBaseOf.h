// `OperationBase<T>`: an operation with an argument of type T. Running it without an argument
// passes T's default value; an argument of another type (or none) is logged and ignored.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/TypeName.h"

#include "framework/core/operations/OperationBase.h"

namespace Bramblekit::Core::OperationsCore {

template <class T> class OperationBase : public OperationBase<> {
public:
    Engine::AsyncTask<> Run() override { co_await Run(T{}); }
    Engine::AsyncTask<> Run(std::any args) override {
        if (!args.has_value() || args.type() != typeid(T)) {
            Engine::Logger::Error(Engine::Format("[Operations]: operation {0} called with incorrect arguments",
                                                 Engine::TypeName::Full(typeid(*this))));
            co_return;
        }
        // An exact T beats the std::any overload, so this is the typed Run.
        co_await Run(std::any_cast<T>(std::move(args)));
    }
    virtual Engine::AsyncTask<> Run(T args) {
        (void)args;
        co_return;
    }
};

} // namespace Bramblekit::Core::OperationsCore
