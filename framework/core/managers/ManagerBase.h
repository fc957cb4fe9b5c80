// The common base of every manager, `Manager<>`: the type under which the container stores
// managers, and the base of a manager that registers itself by hand (outside the catalogue).
// `Manager<T>` (Manager.h) is the usual base, with the asynchronous registration lifecycle.
#pragma once

#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::ManagersCore {

template <class T = void> class Manager;

template <> class Manager<void> : public Utilities::MBWithLog {
protected:
    Manager() = default;
};

} // namespace Bramblekit::Core::ManagersCore
