// A named step of the game flow that code runs by its class through `Operations`. `OperationBase<>`
// takes no argument or any argument; `OperationBase<T>` (OperationBaseOf.h) checks the argument's
// type and runs its typed `Run(T)`.
#pragma once

#include <any>

#include "engine/async/AsyncTask.h"

#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::OperationsCore {

template <class T = void> class OperationBase;

template <> class OperationBase<void> : public Utilities::MBWithLog {
public:
    virtual Engine::AsyncTask<> Run() { co_return; }
    virtual Engine::AsyncTask<> Run(std::any args) {
        (void)args;
        co_return;
    }
};

} // namespace Bramblekit::Core::OperationsCore
