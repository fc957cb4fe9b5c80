/*
 * Ends what a handle holds and passes handles on to their owners, with the component overload
 * going through the scene-object one.
 */
#include "engine/reactive/Disposable.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObjectDisposables.h"

namespace Engine {

Disposable Disposable::Create(std::function<void()> onDispose) {
    // A lambda matches the template Create exactly, so this call does not recurse.
    return Create([action = std::move(onDispose)] {
        if (action) {
            action();
        }
    });
}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _target = std::move(other._target);
    }
    return *this;
}

void Disposable::Dispose() {
    // The target leaves the handle before it is disposed, so a nested Dispose on this handle finds
    // nothing.
    if (auto target = std::move(_target)) {
        target->Dispose();
    }
}

void Disposable::AddTo(DisposableBag& bag) && {
    bag.Add(std::move(*this));
}

void Disposable::AddTo(SceneObject& object) && {
    if (!object.IsAlive()) {
        Dispose();
        return;
    }
    ObjectDisposables::Of(object).Add(std::move(*this));
}

void Disposable::AddTo(Component& component) && {
    std::move(*this).AddTo(component.GetSceneObject());
}

} // namespace Engine
