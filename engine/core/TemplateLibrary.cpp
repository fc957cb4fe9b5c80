/*
 * Keeps templates in one map by name, which Register fills and Find reads.
 */
#include "engine/core/TemplateLibrary.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, Template, std::less<>>& Entries() {
    static std::map<std::string, Template, std::less<>> entries;
    return entries;
}
} // namespace

void TemplateLibrary::Register(Template entry) {
    std::string name = entry.GetName();
    // Assigning to an existing name reuses its map node, so a pointer Find gave earlier then shows
    // the new template.
    Entries()[name] = std::move(entry);
}

const Template* TemplateLibrary::Find(std::string_view name) {
    auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : &found->second;
}

} // namespace Engine
