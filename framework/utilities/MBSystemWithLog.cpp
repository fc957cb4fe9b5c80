/*
 * Writes a system's log line about another component: the class name comes from the system, the
 * object name and context from `o`.
 */
#include "framework/utilities/MBSystemWithLog.h"

#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

namespace Bramblekit::Utilities {

void MBSystemWithLog::EWrite(Engine::LogLevel level, const std::string& message, const Engine::Component* o) const {
    if (o == nullptr) {
        throw std::invalid_argument("o");
    }
    const Engine::SceneObject& target = o->GetSceneObject();
    std::string prefix = "<b>[" + ShortClassName() + ", " + target.GetName() + "]:</b> ";
    // A destroyed object is still named in the prefix but not passed as context.
    Engine::Logger::Write(level, Engine::Format("{0}{1}", prefix, message), target.IsAlive() ? &target : nullptr);
}

} // namespace Bramblekit::Utilities
