// Base of the framework's scene components that log: every line starts with the component's own
// class name in bold ("<b>[AppCore]:</b> ") and carries its scene object as context while that
// object lives.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/LogLevel.h"

namespace Bramblekit::Utilities {

class MBWithLog : public Engine::Component {
protected:
    template <class M> void Log(const M& message) const { Write(Engine::LogLevel::Info, Engine::ToText(message)); }
    template <class M> void LogWarning(const M& message) const {
        Write(Engine::LogLevel::Warning, Engine::ToText(message));
    }
    template <class M> void LogError(const M& message) const {
        Write(Engine::LogLevel::Error, Engine::ToText(message));
    }

    /// Short name of the run-time class of this component.
    std::string ShortClassName() const;

private:
    void Write(Engine::LogLevel level, const std::string& message) const;
};

} // namespace Bramblekit::Utilities
