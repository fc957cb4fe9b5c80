// Loads a registered scene on a later frame: waits for the next frame's Update tick, loads it
// there (the old scene's objects are destroyed, the new one is built), and completes right after.
// The result is false when no scene of that name is registered.
#pragma once

#include <string>

#include "engine/async/AsyncTask.h"

namespace Engine {

AsyncTask<bool> LoadSceneAsync(std::string name);

} // namespace Engine
