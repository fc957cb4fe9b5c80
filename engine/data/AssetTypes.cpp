/*
 * Maps asset type names to factories: Add records a name with its class, and Create runs the
 * factory found under a name or gives null.
 */
#include "engine/data/AssetTypes.h"

#include <map>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"

namespace Engine {

namespace {

struct Entry {
    TypeId type;
    std::string className;
    AssetTypes::Factory factory;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    // Built on first use, so Add also works from static initializers that run before this file's
    // own.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

} // namespace

bool AssetTypes::Add(std::string_view typeName, TypeId type, const std::string& className, Factory factory) {
    const auto found = Entries().find(typeName);
    if (found == Entries().end()) {
        Entries().emplace(std::string(typeName), Entry{type, className, std::move(factory)});
        return true;
    }
    // Registering the same class again under its name succeeds and keeps the first factory. A
    // different class is refused, so a name never changes its meaning.
    if (found->second.type == type) {
        return true;
    }
    // The message names both classes, the one holding the name and the one turned away.
    Logger::Error(Format("[AssetTypes]: asset type \"{0}\" is already {1}; {2} was not registered", typeName,
                         found->second.className, className));
    return false;
}

std::unique_ptr<Asset> AssetTypes::Create(std::string_view typeName) {
    const auto found = Entries().find(typeName);
    return found == Entries().end() ? nullptr : found->second.factory();
}

} // namespace Engine
