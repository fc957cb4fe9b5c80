// The three steps of a level's progression that the progression analytics service knows, and the
// lower-case words they are written as.
#pragma once

#include <string_view>

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };

constexpr std::string_view ProgressionStatusText(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "unknown";
}

} // namespace Engine
