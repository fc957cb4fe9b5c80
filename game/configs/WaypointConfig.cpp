/*
 * Reads the star pickup's scale curve, keeping the member's built-in curve when the field is
 * absent.
 */
#include "game/configs/WaypointConfig.h"

#include "engine/data/JsonFields.h"

namespace Quillmoor::Configs {

void WaypointConfig::ReadFields(const Engine::JsonFields& fields) {
    StarCollectionScaleCurve =
        fields.GetOr<Engine::AnimationCurve>("StarCollectionScaleCurve", StarCollectionScaleCurve);
}

} // namespace Quillmoor::Configs
