// The easing curves of the game by preset: each an animation curve over a normalised time 0..1,
// written in the asset as {"CurvePresets": {"EaseInOut": {"keys": [...]}, ...}}.
#pragma once

#include <map>

#include "engine/animation/AnimationCurve.h"
#include "engine/data/Asset.h"

#include "game/configs/CurveType.h"

namespace Quillmoor::Configs {

using CurvesDictionary = std::map<CurveType, Engine::AnimationCurve>;

class CurvesConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "CurvesConfig";

    /// The curve of each preset the asset states. Default empty.
    CurvesDictionary CurvePresets;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
