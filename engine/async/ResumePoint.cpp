#include "engine/async/ResumePoint.h"

#include "engine/async/AsyncPromiseBase.h"

namespace Engine {

bool ResumePoint::IsOwnerDead() const {
    return _promise->IsOwnerDead();
}

void ResumePoint::Resume() const {
    if (_promise->IsOwnerDead()) {
        _promise->Abandon();
    } else {
        // Resumed through a copy: the Coroutines TS handle (the browser build's library) has no
        // const resume.
        auto handle = _handle;
        handle.resume();
    }
}

} // namespace Engine
