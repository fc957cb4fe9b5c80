/*
 * Holds the one shared settings object and registers a reset that assigns defaults to it in place.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticState.h"

namespace Engine {

RenderSettings& RenderSettings::Active() {
    static RenderSettings settings;
    return settings;
}

namespace {
const bool RESET_REGISTERED = StaticState::OnReset([] { RenderSettings::Active() = RenderSettings{}; });
} // namespace

} // namespace Engine
