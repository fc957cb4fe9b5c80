// The engine's seeded uniform random generator. Tests fix the seed to get repeatable picks.
#pragma once

#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void SetSeed(uint32_t seed) { Generator().seed(seed); }
    /// Uniform in [min, max] for floats.
    static float Range(float min, float max);
    /// Uniform in [min, max) for integers; `min` when the range is empty.
    static int Range(int min, int max);
    /// Uniform in [0, 1].
    static float Value() { return Range(0.f, 1.f); }

private:
    static std::mt19937& Generator();
};

} // namespace Engine
