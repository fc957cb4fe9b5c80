// A set of scene-object layers (0..31) as bits: which layers a raycast or a raycaster sees.
// Objects keep their layer number; masks only select among them.
#pragma once

#include <cstdint>

namespace Engine {

struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    static constexpr LayerMask Everything() { return {~uint32_t(0)}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    /// Only `layer`; nothing when it is out of range.
    static constexpr LayerMask Only(int layer) { return {InRange(layer) ? uint32_t(1) << layer : 0u}; }

    constexpr bool Contains(int layer) const { return InRange(layer) && (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    uint32_t bits = ~uint32_t(0); // bit n set: layer n is included; default every layer

private:
    static constexpr bool InRange(int layer) { return layer >= 0 && layer < LAYER_COUNT; }
};

} // namespace Engine
