// The game's music and sounds: the kinds the sound manager plays by type, and the game moments'
// sounds (a roll, a star, a win, a loss) that it plays as plain clips. A clip is written as
// {"Clip": "../sounds/click.wav", "Volume": 0.8}, its path relative to this file's folder.
#pragma once

#include <map>
#include <optional>

#include "engine/data/Asset.h"

#include "game/configs/AudioClipParameters.h"
#include "game/configs/SoundTypes.h"

namespace Quillmoor::Configs {

class SoundsConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "SoundsConfig";

    /// Default empty.
    std::map<MusicTypes, AudioClipParameters> Music;
    /// Default empty.
    std::map<SoundTypes, AudioClipParameters> Sounds;
    /// A cube's roll has ended. Default none.
    std::optional<AudioClipParameters> CubeRoll;
    /// The character picked a star up. Default none.
    std::optional<AudioClipParameters> StarPickup;
    /// Default none.
    std::optional<AudioClipParameters> RoundWin;
    /// Default none.
    std::optional<AudioClipParameters> RoundLose;

    /// `clip` with its path resolved against the folder of the file this asset came from
    /// (unchanged when empty or absolute).
    Engine::AudioClip Resolved(const Engine::AudioClip& clip) const;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
