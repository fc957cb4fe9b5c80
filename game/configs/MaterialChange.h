// What a colour scheme does to one shared material: give it a variant's shader and properties,
// or, without a variant, set its main and emission colours.
#pragma once

#include <string>

#include "engine/render/Color.h"

namespace Quillmoor::Configs {

struct MaterialChange {
    /// The shared material changed, by name. Default empty.
    std::string TargetMaterial;
    /// The material whose shader and properties the target takes, by name; empty for none.
    /// Default empty.
    std::string MaterialVariant;
    /// Without a variant: the target's "_Color". Default opaque white.
    Engine::Color MainColor = Engine::Color::White();
    /// Without a variant: the target's "_EmissionColor". Default opaque black.
    Engine::Color EmmisionColor = Engine::Color::Black();
};

} // namespace Quillmoor::Configs
