// Authored look of the waypoint stars: the scale curve of a star being picked up, over the
// pickup's normalised time 0..1.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/data/Asset.h"

namespace Quillmoor::Configs {

class WaypointConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "WaypointConfig";

    /// Scale factor of a star during its pickup. Default: a pop to 1.4, then down to 0.
    Engine::AnimationCurve StarCollectionScaleCurve{
        {{0.f, 1.f, 0.f, 3.f}, {0.3f, 1.4f, 0.f, 0.f}, {1.f, 0.f, -2.f, 0.f}}};

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
