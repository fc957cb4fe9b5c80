// The parameters of every haptic feedback kind, written as
// "Vibrations": {"RoundWin": {"HapticType": 1, "UseCustom": true, "Duration": 80, "Strength": 200}}.
#pragma once

#include <map>

#include "engine/data/Asset.h"

#include "game/configs/VibrationParameters.h"
#include "game/configs/VibrationsTypes.h"

namespace Quillmoor::Configs {

class VibrationsConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "VibrationsConfig";

    /// Kinds without an entry are reported when requested. Default empty.
    std::map<VibrationsTypes, VibrationParameters> Vibrations;

protected:
    /// A HapticType outside 0..7, an unknown kind or an unknown entry field refuses the asset.
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
