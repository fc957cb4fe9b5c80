// Reads the math-typed fields of configuration assets, each written as a JSON array of numbers:
// a 2-vector [x, y], a 3-vector [x, y, z], a rotation [x, y, z, w], a colour [r, g, b, a] and an integer pair [x, y].
// An absent field gives the fallback; a present one of the wrong shape throws JsonFieldError.
#pragma once

#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/JsonFields.h"
#include "engine/render/Color.h"

#include "framework/utilities/Int2.h"

namespace Quillmoor::Configs {

class ConfigFields {
public:
    static glm::vec2 Vector2Or(const Engine::JsonFields& fields, std::string_view field, glm::vec2 fallback);
    static glm::vec3 Vector3Or(const Engine::JsonFields& fields, std::string_view field, glm::vec3 fallback);
    /// Normalised, so a rotation written with rounded components still rotates without scaling.
    static glm::quat RotationOr(const Engine::JsonFields& fields, std::string_view field, glm::quat fallback);
    static Engine::Color ColorOr(const Engine::JsonFields& fields, std::string_view field, Engine::Color fallback);
    static Bramblekit::Utilities::Int2 Int2Or(const Engine::JsonFields& fields, std::string_view field,
                                              Bramblekit::Utilities::Int2 fallback);
};

} // namespace Quillmoor::Configs
