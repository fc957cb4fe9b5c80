// Templates by name, for configuration that names a template (the character a level spawns).
// Templates are code, so the library keeps them across runtimes; registering a name again
// replaces its template.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Template.h"

namespace Engine {

class TemplateLibrary {
public:
    static void Register(Template entry);
    /// The template registered as `name`, or null.
    static const Template* Find(std::string_view name);
};

} // namespace Engine
