/*
 * Converts JSON number arrays to vectors, rotations, colours and integer pairs. Each reader
 * returns its fallback untouched when the field is absent; otherwise Numbers fetches the array and
 * insists on its exact length, which makes the fixed indexing that follows valid. Only rotations
 * get a further check on their values.
 */
#include "game/configs/ConfigFields.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

namespace Quillmoor::Configs {

namespace {

/// The field's numbers, exactly `count` of them; `what` names the expected shape in errors.
template <class N>
std::vector<N> Numbers(const Engine::JsonFields& fields, std::string_view field, size_t count, const char* what) {
    // Reached only after the caller has found the field present, so the length check concerns what
    // the asset actually states. Two numbers for a 3-vector throw; they are not padded with zeros.
    auto numbers = fields.Get<std::vector<N>>(field);
    if (numbers.size() != count) {
        throw Engine::JsonFieldError(std::string(field), std::string("must be ") + what);
    }
    return numbers;
}

} // namespace

glm::vec2 ConfigFields::Vector2Or(const Engine::JsonFields& fields, std::string_view field, glm::vec2 fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    const auto v = Numbers<float>(fields, field, 2, "an array of two numbers [x, y]");
    return {v[0], v[1]};
}

glm::vec3 ConfigFields::Vector3Or(const Engine::JsonFields& fields, std::string_view field, glm::vec3 fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    const auto v = Numbers<float>(fields, field, 3, "an array of three numbers [x, y, z]");
    return {v[0], v[1], v[2]};
}

glm::quat ConfigFields::RotationOr(const Engine::JsonFields& fields, std::string_view field, glm::quat fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    const auto q = Numbers<float>(fields, field, 4, "an array of four numbers [x, y, z, w]");
    const glm::quat rotation(q[3], q[0], q[1], q[2]); // glm takes w first
    // Dividing by the length needs a finite, non-zero value. The finite test is separate because a
    // NaN length would pass the comparison with 1e-6. For example, [0, 0, 3, 4] has length 5 and
    // becomes [0, 0, 0.6, 0.8].
    const float length = glm::length(rotation);
    if (!std::isfinite(length) || length < 1e-6f) {
        throw Engine::JsonFieldError(std::string(field), "must be a rotation, not a zero-length quaternion");
    }
    return rotation / length;
}

Engine::Color ConfigFields::ColorOr(const Engine::JsonFields& fields, std::string_view field, Engine::Color fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    // Components are taken as written, with no clamping to 0..1.
    const auto c = Numbers<float>(fields, field, 4, "an array of four numbers [r, g, b, a]");
    return {c[0], c[1], c[2], c[3]};
}

Bramblekit::Utilities::Int2 ConfigFields::Int2Or(const Engine::JsonFields& fields, std::string_view field,
                                                 Bramblekit::Utilities::Int2 fallback) {
    if (!fields.Has(field)) {
        return fallback;
    }
    const auto pair = Numbers<int32_t>(fields, field, 2, "an array of two whole numbers [x, y]");
    return {pair[0], pair[1]};
}

} // namespace Quillmoor::Configs
