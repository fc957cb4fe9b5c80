// The shape shared by the declarations that name classes (required systems, required and
// excluded components): an ordered list of types, written `Declaration::Of<A, B>()`.
#pragma once

#include <typeinfo>
#include <vector>

namespace Bramblekit::Core::ECS {

template <class Declaration> struct TypeListDeclaration {
    std::vector<const std::type_info*> types;

    template <class... Types> static Declaration Of() {
        Declaration declaration;
        declaration.types = {&typeid(Types)...};
        return declaration;
    }
};

} // namespace Bramblekit::Core::ECS
