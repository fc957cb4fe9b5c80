/*
 * Draws every number from one shared generator, so a single seed fixes the whole sequence.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

float Random::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    // The distribution excludes its upper bound; passing the next float up makes max itself
    // reachable.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.f))(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // This distribution includes both ends, so Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

} // namespace Engine
