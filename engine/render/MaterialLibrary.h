// Shared materials by name, for configuration that names a material (a colour scheme restyles
// the level's materials it lists). The scene that creates a shared material registers it; a new
// runtime starts with an empty library.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

namespace Engine {

class MaterialLibrary {
public:
    /// Registers `material` under its name; a material registered under that name before is
    /// replaced.
    static void Register(std::shared_ptr<Material> material);
    /// The material registered as `name`, or null.
    static std::shared_ptr<Material> Find(std::string_view name);
};

} // namespace Engine
