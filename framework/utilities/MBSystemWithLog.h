// Base of ECS systems: the logging of a logged component, plus lines about another component
// (the entity or component the system works on), whose scene object is named in the prefix and
// attached as context: "<b>[ESMover, Cube_3]:</b> ".
#pragma once

#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Utilities {

class MBSystemWithLog : public MBWithLog {
protected:
    template <class M> void ELog(const M& message, const Engine::Component* o) const {
        EWrite(Engine::LogLevel::Info, Engine::ToText(message), o);
    }
    template <class M> void ELogWarning(const M& message, const Engine::Component* o) const {
        EWrite(Engine::LogLevel::Warning, Engine::ToText(message), o);
    }
    template <class M> void ELogError(const M& message, const Engine::Component* o) const {
        EWrite(Engine::LogLevel::Error, Engine::ToText(message), o);
    }

private:
    /// `o` must be a live component; null is a programming error (std::invalid_argument).
    void EWrite(Engine::LogLevel level, const std::string& message, const Engine::Component* o) const;
};

} // namespace Bramblekit::Utilities
