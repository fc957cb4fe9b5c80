/*
 * Reads the music and sound clips and turns a clip's written path into one based on the asset's
 * folder. The keyed dictionaries and the single clips share one clip reader, so both follow the
 * same volume range and defaults. Loading keeps paths as written; they are resolved only on
 * request.
 */
#include "game/configs/SoundsConfig.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonFields.h"

#include "game/configs/KeyedEntries.h"

namespace Quillmoor::Configs {

namespace {
AudioClipParameters ReadClip(const Engine::JsonFields& entry) {
    AudioClipParameters parameters;
    parameters.Clip.path = entry.GetOr<std::string>("Clip", "");
    // The clip is named after its file: "../sounds/click.wav" gives "click".
    parameters.Clip.name = std::filesystem::path(parameters.Clip.path).stem().string();
    parameters.Volume = std::clamp(entry.GetOr("Volume", parameters.Volume), 0.f, 1.f);
    return parameters;
}

// Only an absent field means no clip; a malformed one throws.
std::optional<AudioClipParameters> ReadOptionalClip(const Engine::JsonFields& fields, const char* field) {
    if (!fields.Has(field)) {
        return std::nullopt;
    }
    const auto object = fields.Get<nlohmann::json>(field);
    try {
        const Engine::JsonFields entry(object);
        AudioClipParameters parameters = ReadClip(entry);
        entry.RefuseUnknownFields();
        return parameters;
    } catch (const Engine::JsonFieldError& failure) {
        // Puts the outer field into the error, which would otherwise name just the inner one.
        throw failure.Within(field);
    }
}
} // namespace

Engine::AudioClip SoundsConfig::Resolved(const Engine::AudioClip& clip) const {
    const std::filesystem::path path(clip.path);
    if (clip.path.empty() || path.is_absolute()) {
        return clip;
    }
    // Normalising works on the text alone: "data/configs" and "../sounds/click.wav" give
    // "data/sounds/click.wav".
    return {clip.name, (std::filesystem::path(GetSourcePath()).parent_path() / path).lexically_normal().string()};
}

void SoundsConfig::ReadFields(const Engine::JsonFields& fields) {
    Music = ReadKeyedEntries(fields, "Music", MUSIC_TYPES_NAMES, ReadClip);
    Sounds = ReadKeyedEntries(fields, "Sounds", SOUND_TYPES_NAMES, ReadClip);
    CubeRoll = ReadOptionalClip(fields, "CubeRoll");
    StarPickup = ReadOptionalClip(fields, "StarPickup");
    RoundWin = ReadOptionalClip(fields, "RoundWin");
    RoundLose = ReadOptionalClip(fields, "RoundLose");
}

} // namespace Quillmoor::Configs
