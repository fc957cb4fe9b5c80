// The handle a subscription hands back: move-only, disposes its target when disposed, reassigned
// or destroyed. Keep it in a DisposableBag (`AddTo(bag)`) or tie it to a scene object
// (`AddTo(object)`) so it lives exactly as long as its owner.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/reactive/ActionDisposable.h"
#include "engine/reactive/IDisposable.h"

namespace Engine {

class Component;
class DisposableBag;
class SceneObject;

class [[nodiscard]] Disposable final {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> target) : _target(std::move(target)) {}
    /// A handle that runs `onDispose` once, the first time it is disposed; an empty function
    /// makes a handle that does nothing.
    static Disposable Create(std::function<void()> onDispose);
    /// The same for any callable, stored in the handle's own block.
    template <class Action>
    requires std::invocable<Action&>
    static Disposable Create(Action onDispose) {
        return Disposable(std::make_shared<ActionDisposable<Action>>(std::move(onDispose)));
    }

    Disposable(Disposable&& other) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    void Dispose();
    /// True while the handle still has something to dispose.
    bool IsActive() const { return _target != nullptr; }

    /// Hands the handle to `bag`; disposed with the bag's contents.
    void AddTo(DisposableBag& bag) &&;
    /// Ties the handle to `object`: disposed when the object is destroyed.
    void AddTo(SceneObject& object) &&;
    /// Ties the handle to the scene object `component` sits on.
    void AddTo(Component& component) &&;

private:
    std::shared_ptr<IDisposable> _target;
};

} // namespace Engine
