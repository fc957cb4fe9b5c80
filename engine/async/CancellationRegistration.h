// The handle CancellationToken::Register hands back: while it lives, its callback runs once when
// the token fires; disposing, reassigning or destroying it unregisters the callback. Move-only,
// and tied to nothing but the token, so the task library needs no subscription types.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class CancellationState;

class [[nodiscard]] CancellationRegistration final {
public:
    CancellationRegistration();
    /// Registers `callback` with `state`, which is not cancelled yet.
    CancellationRegistration(std::shared_ptr<CancellationState> state, std::function<void()> callback);

    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    /// Unregisters the callback; harmless once it ran or after an earlier Dispose.
    void Dispose();

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace Engine
