/*
 * Looks a stored option up by exact name, earliest match first; the returned reference lasts only
 * until SetOptions replaces the list.
 */
#include "engine/services/HeadlessDebugPanel.h"

#include <stdexcept>
#include <string>

namespace Engine {

const DebugOption& HeadlessDebugPanel::Option(std::string_view name) const {
    for (const DebugOption& option : _options) {
        if (option.name == name) {
            return option;
        }
    }
    throw std::out_of_range("no debug option called " + std::string(name));
}

} // namespace Engine
