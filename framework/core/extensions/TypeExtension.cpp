/*
 * Keeps one map from class to direct base and answers relation queries by climbing it link by
 * link.
 */
#include "framework/core/extensions/TypeExtension.h"

#include <stdexcept>
#include <unordered_map>

namespace Bramblekit::Core::Extensions {

namespace {
std::unordered_map<Engine::TypeId, Engine::TypeId>& Bases() {
    // Built on first call, so static initialisers in other source files can already declare into
    // it.
    static std::unordered_map<Engine::TypeId, Engine::TypeId> bases;
    return bases;
}
} // namespace

void TypeExtension::Record(const std::type_info& derived, const std::type_info& base) {
    auto [entry, added] = Bases().emplace(Engine::TypeId(derived), Engine::TypeId(base));
    if (!added && entry->second != Engine::TypeId(base)) {
        throw std::logic_error("TypeExtension: " + Engine::TypeName::Full(derived) +
                               " was declared with two different bases");
    }
}

bool TypeExtension::IsSameOrSubclassOf(Engine::TypeId potentialDescendant, Engine::TypeId potentialBase) {
    const auto& bases = Bases();
    // With C->B and B->A recorded, C against A visits C, B, A; without B->A it stops at B with
    // false.
    for (Engine::TypeId current = potentialDescendant;;) {
        if (current == potentialBase) {
            return true;
        }
        auto found = bases.find(current);
        if (found == bases.end()) {
            return false;
        }
        current = found->second;
    }
}

} // namespace Bramblekit::Core::Extensions
