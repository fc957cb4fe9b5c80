#include "engine/reactive/Disposable.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObjectDisposables.h"

namespace Engine {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        // Moved out first: the action may dispose this handle again.
        if (auto action = std::exchange(_action, nullptr)) {
            action();
        }
    }

private:
    std::function<void()> _action;
};

} // namespace

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(onDispose)));
}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        _target = std::move(other._target);
    }
    return *this;
}

void Disposable::Dispose() {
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
