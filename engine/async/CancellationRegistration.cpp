/*
 * Ties a callback to a cancellation state through a heap-allocated listener owned by the movable
 * handle. Registering adds the listener to the state's list; firing and disposing each empty the
 * listener's fields, so whichever comes first leaves the other nothing to do.
 */
#include "engine/async/CancellationRegistration.h"

#include <utility>

#include "engine/async/CancellationListener.h"
#include "engine/async/CancellationState.h"

namespace Engine {

// Lives on the heap so the state's listener list can point at it while the handle moves.
class CancellationRegistration::Listener final : public CancellationListener {
public:
    Listener(std::shared_ptr<CancellationState> state, std::function<void()> callback)
        : _state(std::move(state)), _callback(std::move(callback)) {}
    ~Listener() override { Unregister(); }

    void OnCanceled() override {
        // The state has already removed this listener from its list, so a later Unregister need
        // not search for it.
        _state.reset();
        // Moved into a local first, since the callback may dispose the handle and destroy this
        // listener while it is still running.
        if (auto callback = std::exchange(_callback, nullptr)) {
            callback();
        }
    }
    void Unregister() {
        if (auto state = std::exchange(_state, nullptr)) {
            state->RemoveListener(*this);
        }
        _callback = nullptr;
    }
    void Register() { _state->AddListener(*this); }

private:
    std::shared_ptr<CancellationState> _state;
    std::function<void()> _callback;
};

CancellationRegistration::CancellationRegistration(std::shared_ptr<CancellationState> state,
                                                   std::function<void()> callback)
    : _listener(std::make_unique<Listener>(std::move(state), std::move(callback))) {
    _listener->Register();
}

CancellationRegistration::CancellationRegistration() = default;

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept = default;

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _listener = std::move(other._listener);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() = default;

void CancellationRegistration::Dispose() {
    // The handle is emptied before unregistering, so a repeated call finds no listener and does
    // nothing.
    if (auto listener = std::exchange(_listener, nullptr)) {
        listener->Unregister();
    }
}

} // namespace Engine
