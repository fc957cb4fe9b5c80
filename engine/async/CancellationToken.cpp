#include "engine/async/CancellationToken.h"

#include <utility>

#include "engine/async/OperationCanceled.h"

namespace Engine {

namespace {

class CallbackRegistration final : public CancellationListener, public IDisposable {
public:
    CallbackRegistration(std::shared_ptr<CancellationState> state, std::function<void()> callback)
        : _state(std::move(state)), _callback(std::move(callback)) {}
    ~CallbackRegistration() override { Dispose(); }

    void OnCanceled() override {
        _state.reset();
        if (auto callback = std::exchange(_callback, nullptr)) {
            callback();
        }
    }
    void Dispose() override {
        if (auto state = std::exchange(_state, nullptr)) {
            state->RemoveListener(*this);
        }
        _callback = nullptr;
    }

private:
    std::shared_ptr<CancellationState> _state;
    std::function<void()> _callback;
};

} // namespace

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

Disposable CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    if (!_state) {
        return {};
    }
    auto registration = std::make_shared<CallbackRegistration>(_state, std::move(callback));
    _state->AddListener(*registration);
    return Disposable(std::move(registration));
}

void CancellationToken::AddListener(CancellationListener& listener) const {
    if (_state) {
        _state->AddListener(listener);
    }
}

void CancellationToken::RemoveListener(CancellationListener& listener) const {
    if (_state) {
        _state->RemoveListener(listener);
    }
}

} // namespace Engine
