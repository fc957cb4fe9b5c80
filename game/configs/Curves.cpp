/*
 * Keeps one process-wide copy of the easing presets and hands out pointers into it. The copy is
 * filled either by the callback after the first scene load or by an earlier lookup, whichever
 * comes first.
 */
#include "game/configs/Curves.h"

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/StaticState.h"
#include "engine/data/AssetDatabase.h"

namespace Quillmoor::Configs {

std::optional<CurvesDictionary>& Curves::Presets() {
    static std::optional<CurvesDictionary> presets;
    // The static initialiser registers the reset only once, however often Presets() is called.
    // After a reset the optional is empty, and the next lookup fills it again.
    static const bool resetRegistered = Engine::StaticState::OnReset([] { presets.reset(); });
    (void)resetRegistered;
    return presets;
}

const Engine::AnimationCurve* Curves::GetPreset(CurveType presetType) {
    if (!Presets()) {
        Fill();
        if (!Presets()) {
            return nullptr; // reported by Fill
        }
    }
    const auto found = Presets()->find(presetType);
    if (found != Presets()->end()) {
        return &found->second;
    }
    Engine::Logger::Error(Engine::Format("[Curves]: Preset {0} is not stated in config.", presetType));
    return nullptr;
}

void Curves::FillAfterFirstSceneLoad(Engine::SceneManager& scenes) {
    scenes.AddAfterFirstSceneLoad([] {
        // Filling again would replace the map and could leave pointers already returned by
        // GetPreset dangling.
        if (!Presets()) {
            Fill();
        }
    });
}

void Curves::Fill() {
    const CurvesConfig* config = Engine::AssetDatabase::Current().FindFirst<CurvesConfig>();
    if (!config) {
        Engine::Logger::Error("[Curves]: Couldn't initialize values! No instance of CurvesConfig found in project.");
        return;
    }
    // A copy: the asset could change or go; the presets handed out stay as they were.
    Presets() = config->CurvePresets;
}

} // namespace Quillmoor::Configs
