#include "framework/utilities/MBWithLog.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Bramblekit::Utilities {

std::string MBWithLog::ShortClassName() const {
    return Engine::TypeName::Short(Engine::TypeName::Full(typeid(*this)));
}

void MBWithLog::Write(Engine::LogLevel level, const std::string& message) const {
    std::string line = Engine::Format("{0}{1}", "<b>[" + ShortClassName() + "]:</b> ", message);
    // A destroyed object cannot be a context; the line is still written.
    const Engine::SceneObject& owner = GetSceneObject();
    Engine::Logger::Write(level, line, owner.IsAlive() ? &owner : nullptr);
}

} // namespace Bramblekit::Utilities
