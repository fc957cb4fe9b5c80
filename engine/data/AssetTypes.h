// The asset classes the database can build, by the type name their files use. Registering is
// done once per class, at start or from a static initialiser; the list is code, not state, so a
// new runtime keeps it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeName.h"
#include "engine/data/Asset.h"

namespace Engine {

class AssetTypes {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    /// Registers class T, which must have a public default constructor, under `typeName`.
    /// Registering a class again under its name does nothing; a name already taken by another
    /// class is refused with an error line.
    template <class T> static bool Register(std::string_view typeName) {
        static_assert(std::is_base_of_v<Asset, T>, "asset types derive from Engine::Asset");
        return Add(typeName, TypeName::Id<T>(), TypeName::Full<T>(), [] { return std::make_unique<T>(); });
    }

    /// A new, empty asset of the type registered as `typeName`; null for an unknown name.
    static std::unique_ptr<Asset> Create(std::string_view typeName);

private:
    static bool Add(std::string_view typeName, TypeId type, const std::string& className, Factory factory);
};

} // namespace Engine
