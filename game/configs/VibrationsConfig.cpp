/*
 * Reads the vibration settings of each feedback kind, checking the haptic number before it becomes
 * an enum value.
 */
#include "game/configs/VibrationsConfig.h"

#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonFields.h"

#include "game/configs/KeyedEntries.h"

namespace Quillmoor::Configs {

namespace {
// Fields left out keep the struct's defaults, so an empty entry is valid.
VibrationParameters ReadParameters(const Engine::JsonFields& entry) {
    VibrationParameters parameters;
    const int32_t haptic = entry.GetOr("HapticType", static_cast<int32_t>(parameters.HapticType));
    // Relies on Selection being the lowest haptic value and None the highest. The numbers in the
    // message are fixed text and must follow any change to the enum.
    if (haptic < static_cast<int32_t>(Engine::HapticType::Selection) ||
        haptic > static_cast<int32_t>(Engine::HapticType::None)) {
        throw Engine::JsonFieldError("HapticType", "must be 0 to 7");
    }
    parameters.HapticType = static_cast<Engine::HapticType>(haptic);
    parameters.UseCustom = entry.GetOr("UseCustom", parameters.UseCustom);
    parameters.Duration = entry.GetOr("Duration", parameters.Duration);
    parameters.Strength = entry.GetOr("Strength", parameters.Strength);
    return parameters;
}
} // namespace

void VibrationsConfig::ReadFields(const Engine::JsonFields& fields) {
    Vibrations = ReadKeyedEntries(fields, "Vibrations", VIBRATIONS_TYPES_NAMES, ReadParameters);
}

} // namespace Quillmoor::Configs
