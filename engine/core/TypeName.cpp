/*
 * Turns the compiler's type names into dotted ones: the name is demangled through the C++ ABI,
 * then each "::" becomes a dot. Short works on that dotted form.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

namespace {
std::string FullFromMangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it has to be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // A name that cannot be demangled is used in its mangled form.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(name[i]);
        }
    }
    return dotted;
}
} // namespace

std::string TypeName::Full(const std::type_info& type) {
    return FullFromMangled(type.name());
}
std::string TypeName::Full(TypeId type) {
    return FullFromMangled(type.name());
}

std::string TypeName::Short(std::string_view fullName) {
    // Searching only before the first '<' keeps dots in template arguments out of it: "A.Box<B.C>"
    // gives "Box<B.C>".
    std::string_view head = fullName.substr(0, fullName.find('<'));
    size_t dot = head.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

} // namespace Engine
