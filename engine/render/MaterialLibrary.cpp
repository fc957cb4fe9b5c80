/*
 * Keeps one process-wide map from name to shared material, emptied by a callback handed to
 * StaticState.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>
#include <string>

#include "engine/core/StaticState.h"

namespace Engine {

namespace {
// Built on first use; `std::less<>` lets Find search by string_view without creating a string.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Entries() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> entries;
    return entries;
}

const bool RESET_REGISTERED = StaticState::OnReset([] { Entries().clear(); });
} // namespace

void MaterialLibrary::Register(std::shared_ptr<Material> material) {
    (void)RESET_REGISTERED;
    if (material) {
        // The key is copied now, so renaming the material later does not move its entry.
        std::string name = material->GetName();
        Entries()[std::move(name)] = std::move(material);
    }
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : found->second;
}

} // namespace Engine
