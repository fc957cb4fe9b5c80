/*
 * Rebuilds the preset map from a JSON object, turning each key into a CurveType and each value
 * into a curve.
 */
#include "game/configs/CurvesConfig.h"

#include <string>

#include "engine/data/JsonFields.h"

namespace Quillmoor::Configs {

void CurvesConfig::ReadFields(const Engine::JsonFields& fields) {
    // Starts from empty, so presets from an earlier read do not linger when the field is absent or
    // names fewer.
    CurvePresets.clear();
    if (!fields.Has("CurvePresets")) {
        return;
    }
    const auto presets = fields.Get<nlohmann::json>("CurvePresets");
    if (!presets.is_object()) {
        throw Engine::JsonFieldError("CurvePresets", "must be an object from preset name to curve");
    }
    for (const auto& [name, curve] : presets.items()) {
        const std::string path = "CurvePresets." + name;
        const std::optional<CurveType> type = CurveTypeFromName(name);
        if (!type) {
            // A misspelt or differently cased name fails the load, since names must match exactly.
            throw Engine::JsonFieldError(path, "is no preset (EaseInOut, SlowIn or FastIn)");
        }
        CurvePresets[*type] = Engine::JsonFields::Convert<Engine::AnimationCurve>(curve, path);
    }
}

} // namespace Quillmoor::Configs
