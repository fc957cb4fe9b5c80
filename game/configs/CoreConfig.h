// Core gameplay values: which character is spawned into levels, how fast it walks, and the colour
// that frames the selected cube.
#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/render/Color.h"

namespace Quillmoor::Configs {

class CoreConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "CoreConfig";

    /// Name of the character template spawned into each level; empty spawns no character.
    /// Default empty.
    std::string PlayerPrefab;
    /// Seconds the character takes from one tile to the next. Default 0.2.
    float TimePerTileRun = 0.2f;
    /// Frame colour of the selected rolling cube, [r, g, b, a]. Default opaque white.
    Engine::Color SelectionColor = Engine::Color::White();

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
