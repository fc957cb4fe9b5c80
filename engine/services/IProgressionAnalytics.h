// The progression analytics service: level start, complete and fail, each under a progression
// name. It is initialised once before the first event.
#pragma once

#include <string_view>

#include "engine/services/ProgressionStatus.h"

namespace Engine {

class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
};

} // namespace Engine
