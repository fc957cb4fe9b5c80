// Which colour schemes the game uses and how it changes between them: one forced scheme, or a
// random change every level, a random change after a number of won rounds, or one scheme per
// stretch of progress. Schemes are ColorScheme assets, named in "ColorSchemes".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

#include "game/configs/ColorScheme.h"
#include "game/configs/ColorSchemeChangeLogic.h"

namespace Quillmoor::Configs {

class ColorSchemesConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ColorSchemesConfig";

    /// Always use the scheme at ForcedSchemeIndex. Default false.
    bool ForceSpecificScheme = false;
    /// Clamped into the list as the asset loads. Default 0.
    int32_t ForcedSchemeIndex = 0;
    /// Default RandomEveryLevel.
    ColorSchemeChangeLogic ChangeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
    /// Won rounds per change (RandomEveryXCompletedLevels) or progress steps per scheme
    /// (ChangeWithLevelProgression). Below 1 is reported as it loads and 1 is used, so neither
    /// logic ever divides by zero. Default 1.
    int32_t Interval = 1;
    /// The ColorScheme assets, by name. Default empty.
    std::vector<std::string> ColorSchemes;

    /// The named schemes found in the current asset database, in list order; each name that
    /// is not found is reported and skipped.
    std::vector<const ColorScheme*> Schemes() const;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
