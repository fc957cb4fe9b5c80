// Compile-time look at which of the engine callbacks a manager class declares itself. Managers
// own OnStart, OnCreate, OnEnable, OnDisable and OnDestroy; a concrete manager that declares one
// of them bypasses the registration logic, so the container logs it at construction.
//
// The probe derives from the concrete class, so protected declarations are visible to it; a
// private declaration is found through an ambiguity with a second base. Concrete managers must
// therefore not be `final`.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

namespace Bramblekit::Core::ManagersCore::Detail {

template <class M> struct MemberClass;
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...)> { using Type = C; };
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...) const> { using Type = C; };
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...) noexcept> { using Type = C; };

// A second base with every reserved name: naming the member through a class that also derives
// from T is ambiguous exactly when T (or one of its bases) has the name at all.
struct AllNames {
    void OnStart();
    void OnCreate();
    void OnEnable();
    void OnDisable();
    void OnDestroy();
};

#define BRAMBLEKIT_DECLARED_CALLBACK_PROBE(NAME)                                                                       \
    template <class T> struct Declares##NAME {                                                                         \
        struct Probe : T {                                                                                             \
            template <class P> static constexpr bool Accessible = requires { &P::NAME; };                              \
            template <class P> static constexpr bool OwnAccessible() {                                                 \
                if constexpr (Accessible<P>) {                                                                         \
                    using Found = decltype(&P::NAME);                                                                  \
                    if constexpr (std::is_member_function_pointer_v<Found>) {                                          \
                        return std::is_same_v<typename MemberClass<Found>::Type, T>;                                   \
                    } else {                                                                                           \
                        return true;                                                                                   \
                    }                                                                                                  \
                } else {                                                                                               \
                    return false;                                                                                      \
                }                                                                                                      \
            }                                                                                                          \
        };                                                                                                             \
        struct Mixed : T, AllNames {};                                                                                 \
        /* Every base's version is protected and reachable from the probe: a name that exists */                       \
        /* but cannot be named there is a private declaration of T itself (or an overload set). */                     \
        static constexpr bool EXISTS = !requires { &Mixed::NAME; };                                                    \
        static constexpr bool VALUE =                                                                                  \
            Probe::template OwnAccessible<Probe>() || (EXISTS && !Probe::template Accessible<Probe>);                  \
    };

BRAMBLEKIT_DECLARED_CALLBACK_PROBE(OnStart)
BRAMBLEKIT_DECLARED_CALLBACK_PROBE(OnCreate)
BRAMBLEKIT_DECLARED_CALLBACK_PROBE(OnEnable)
BRAMBLEKIT_DECLARED_CALLBACK_PROBE(OnDisable)
BRAMBLEKIT_DECLARED_CALLBACK_PROBE(OnDestroy)
#undef BRAMBLEKIT_DECLARED_CALLBACK_PROBE

struct DeclaredCallback {
    std::string_view name;
    bool declared;
};

/// The five reserved callbacks with whether T declares each itself, in a fixed order.
template <class T> constexpr std::array<DeclaredCallback, 5> DeclaredCallbacks() {
    static_assert(!std::is_final_v<T>, "managers are not final, so their own declarations can be checked");
    return {{{"OnStart", DeclaresOnStart<T>::VALUE},
             {"OnCreate", DeclaresOnCreate<T>::VALUE},
             {"OnEnable", DeclaresOnEnable<T>::VALUE},
             {"OnDisable", DeclaresOnDisable<T>::VALUE},
             {"OnDestroy", DeclaresOnDestroy<T>::VALUE}}};
}

} // namespace Bramblekit::Core::ManagersCore::Detail
