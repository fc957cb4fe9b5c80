#include "game/configs/CoreConfig.h"

#include <cmath>

#include "engine/data/JsonFields.h"

#include "game/configs/ConfigFields.h"

namespace Quillmoor::Configs {

void CoreConfig::ReadFields(const Engine::JsonFields& fields) {
    PlayerPrefab = fields.GetOr("PlayerPrefab", PlayerPrefab);
    TimePerTileRun = fields.GetOr("TimePerTileRun", TimePerTileRun);
    // A walk is timed by this; zero or less would make every step instant or run backwards.
    if (!(TimePerTileRun > 0.f) || !std::isfinite(TimePerTileRun)) {
        throw Engine::JsonFieldError("TimePerTileRun", "must be a positive number of seconds");
    }
    SelectionColor = ConfigFields::ColorOr(fields, "SelectionColor", SelectionColor);
}

} // namespace Quillmoor::Configs
