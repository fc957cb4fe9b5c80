/*
 * Puts off a scene load by one frame, keeping its own copy of the name across the wait.
 */
#include "engine/async/LoadSceneAsync.h"

#include "engine/async/DelayFrame.h"
#include "engine/core/Runtime.h"

namespace Engine {

AsyncTask<bool> LoadSceneAsync(std::string name) {
    co_await NextFrame();
    co_return Runtime::Current().Scenes().LoadScene(name);
}

} // namespace Engine
