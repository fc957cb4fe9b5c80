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
        _handle.resume();
    }
}

} // namespace Engine
