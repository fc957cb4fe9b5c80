// Readable names of C++ types in the dotted form used in log lines and registries:
// `Quillmoor::AppManagers::MWorld` becomes "Quillmoor.AppManagers.MWorld", short "MWorld".
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// Type identity used by every registry keyed by class.
using TypeId = std::type_index;

class TypeName {
public:
    /// Full dotted name of a type, namespaces included.
    static std::string Full(const std::type_info& type);
    static std::string Full(TypeId type);
    /// The part of a full name after its last '.' (template arguments are not searched).
    static std::string Short(std::string_view fullName);

    template <class T> static const std::string& Full() {
        static const std::string name = Full(typeid(T));
        return name;
    }
    template <class T> static const std::string& Short() {
        static const std::string name = Short(Full<T>());
        return name;
    }
    template <class T> static TypeId Id() { return TypeId(typeid(T)); }
};

} // namespace Engine
