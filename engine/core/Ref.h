// A weak handle to an engine object: tests false once the object is destroyed, and never
// dereferences freed memory. Code keeps Refs, not raw pointers, across frames. Two handles are
// equal when they name the same object; comparing with a pointer or null looks at liveness.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _life(object ? object->GetLiveness() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.Life()) {}

    /// The object, or null when unset or destroyed.
    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        assert(Get() && "dereferencing a null or destroyed Ref");
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// Identity: true when both were made from the same object (or both are empty), whether or
    /// not it still lives. A handle to a destroyed object is not an empty handle, so replacing
    /// one with the other is a change.
    bool operator==(const Ref& other) const { return _life == other._life; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    /// The stored pointer whatever its liveness; for conversions between Ref types only.
    T* Raw() const { return _ptr; }
    const std::shared_ptr<Liveness>& Life() const { return _life; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<Liveness> _life;
};

template <class T> Ref(T*) -> Ref<T>;

} // namespace Engine
