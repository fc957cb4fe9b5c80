// The target of Disposable::Create: runs its action once, the first time it is disposed. The
// action is stored in place, so the handle's one shared block holds it and a capturing lambda
// costs a single allocation.
#pragma once

#include <optional>
#include <utility>

#include "engine/reactive/IDisposable.h"

namespace Engine {

template <class Action> class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(Action action) : _action(std::move(action)) {}
    void Dispose() override {
        // Moved out first: the action may dispose this handle again.
        if (std::optional<Action> action = std::exchange(_action, std::nullopt)) {
            (*action)();
        }
    }

private:
    std::optional<Action> _action;
};

} // namespace Engine
