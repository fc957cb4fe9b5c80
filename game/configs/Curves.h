// The game's easing curves by preset, for every timed interpolation. The presets are copied once
// from the first loaded curves configuration, right after the first scene has loaded; a lookup
// that finds no copy yet searches again, so a missing asset is reported on every lookup.
#pragma once

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/SceneManager.h"

#include "game/configs/CurveType.h"
#include "game/configs/CurvesConfig.h"

namespace Quillmoor::Configs {

class Curves {
public:
    /// The curve of `presetType`; null, with an error line, when there is none. The curve
    /// stays valid for the rest of the run.
    static const Engine::AnimationCurve* GetPreset(CurveType presetType);
    static const Engine::AnimationCurve* EaseInOut() { return GetPreset(CurveType::EaseInOut); }
    static const Engine::AnimationCurve* SlowIn() { return GetPreset(CurveType::SlowIn); }
    static const Engine::AnimationCurve* FastIn() { return GetPreset(CurveType::FastIn); }

    /// Copies the presets right after the first scene of `scenes` has loaded (at once if that has
    /// happened), unless a lookup has copied them already.
    static void FillAfterFirstSceneLoad(Engine::SceneManager& scenes);

private:
    /// Copies the presets of the first loaded CurvesConfig; reports that there is none otherwise.
    static void Fill();
    /// Unset until filled; reset with every runtime.
    static std::optional<CurvesDictionary>& Presets();
};

} // namespace Quillmoor::Configs
