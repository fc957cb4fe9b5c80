// Class relations at run time. C++ keeps no record of a class's base that can be read from a
// TypeId, so the framework keeps one: every class that is compared by relation declares its
// direct base once, with `TypeExtension::DeclareBase<Derived, Base>()`, before the first query
// about it. Registries declare the classes they are handed (e.g. in their Register<T>); a class
// can also declare itself from a static initialiser in its own source file. Declarations are
// facts about the program, not run state, so they survive runtime resets.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace Bramblekit::Core::Extensions {

class TypeExtension {
public:
    /// Records that `Derived` derives directly from `Base`. Declaring the same pair again is
    /// harmless; a second, different base is a programming error (single inheritance).
    template <class Derived, class Base> static bool DeclareBase() {
        static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>,
                      "DeclareBase needs a class and one of its bases");
        Record(typeid(Derived), typeid(Base));
        return true;
    }

    /// True when `potentialDescendant` is `potentialBase` or derives from it through declared
    /// bases.
    static bool IsSameOrSubclassOf(Engine::TypeId potentialDescendant, Engine::TypeId potentialBase);
    template <class A, class B> static bool IsSameOrSubclassOf() {
        return IsSameOrSubclassOf(Engine::TypeName::Id<A>(), Engine::TypeName::Id<B>());
    }

private:
    static void Record(const std::type_info& derived, const std::type_info& base);
};

} // namespace Bramblekit::Core::Extensions
