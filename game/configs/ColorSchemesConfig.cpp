/*
 * Loads the choice of colour schemes and the rules for changing them, then resolves the scheme
 * names to assets on request. Names are not checked during loading; Schemes() looks them up on
 * each call and logs those it cannot find. An unknown ChangeLogic fails the load, whereas an
 * out-of-range index or interval is corrected.
 */
#include "game/configs/ColorSchemesConfig.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonFields.h"

namespace Quillmoor::Configs {

// A skipped name moves later schemes forward: with B missing, [A, B, C] gives [A, C].
std::vector<const ColorScheme*> ColorSchemesConfig::Schemes() const {
    std::vector<const ColorScheme*> schemes;
    for (const std::string& name : ColorSchemes) {
        if (const ColorScheme* scheme = Engine::AssetDatabase::Current().Find<ColorScheme>(name)) {
            schemes.push_back(scheme);
        } else {
            Engine::Logger::Error("[ColorSchemesConfig]: no color scheme asset is called '" + name + "'");
        }
    }
    return schemes;
}

void ColorSchemesConfig::ReadFields(const Engine::JsonFields& fields) {
    ForceSpecificScheme = fields.GetOr("ForceSpecificScheme", ForceSpecificScheme);
    if (fields.Has("ChangeLogic")) {
        const auto name = fields.Get<std::string>("ChangeLogic");
        const std::optional<ColorSchemeChangeLogic> logic = COLOR_SCHEME_CHANGE_LOGIC_NAMES.Parse(name);
        if (!logic) {
            throw Engine::JsonFieldError("ChangeLogic", "must be " + COLOR_SCHEME_CHANGE_LOGIC_NAMES.Choices());
        }
        ChangeLogic = *logic;
    }
    ColorSchemes = fields.GetOr("ColorSchemes", ColorSchemes);
    // The list must be read before this. Three names allow indices 0 to 2, so 7 becomes 2 and -1
    // becomes 0; for an empty list the upper bound is held at 0, keeping the clamp's range valid.
    const int32_t last = std::max<int32_t>(static_cast<int32_t>(ColorSchemes.size()) - 1, 0);
    ForcedSchemeIndex = std::clamp(fields.GetOr("ForcedSchemeIndex", ForcedSchemeIndex), 0, last);
    Interval = fields.GetOr("Interval", Interval);
    if (Interval < 1) {
        Engine::Logger::Error("[ColorSchemesConfig]: " + GetName() + " has Interval " + std::to_string(Interval) +
                              "; it must be at least 1, so 1 is used");
        Interval = 1;
    }
}

} // namespace Quillmoor::Configs
