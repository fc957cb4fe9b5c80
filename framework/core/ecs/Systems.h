// The start-up sequence's way to wait for the ECS: completes once every system that exists has
// finished its first initialisation.
#pragma once

#include "engine/async/AsyncTask.h"

namespace Bramblekit::Core::ECS {

class Systems {
public:
    Systems() = delete;

    /// The world's AllSystemsInitializationAwaiter(); completes at once when the world is gone.
    static Engine::AsyncTask<> AllSystemsInitialization();
};

} // namespace Bramblekit::Core::ECS
