// The per-frame hooks the runtime keeps a list of components for. Start is in the set too: its
// list holds the running components that have not started yet.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

enum class ComponentHook : uint8_t { Start, FixedUpdate, Update, LateUpdate };

inline constexpr size_t COMPONENT_HOOK_COUNT = 4;

constexpr size_t HookIndex(ComponentHook hook) {
    return static_cast<size_t>(hook);
}
constexpr uint8_t HookBit(ComponentHook hook) {
    return uint8_t(1u << HookIndex(hook));
}

} // namespace Engine
